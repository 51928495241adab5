// Tests that make objects put them in a package of their own; the fixture frees the package and
// everything inside it afterwards, so no test leaves objects behind.
#pragma once

#include "CoreMinimal.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FObjectTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ProcessNewlyLoadedUObjects();
		static int32 PackageCount = 0;
		Package = CreatePackage(*FString::Printf(TEXT("/Temp/ObjectTest_%d"), PackageCount++));
		ASSERT_NE(Package, nullptr);
	}

	void TearDown() override
	{
		Package->MarkPendingKill();
		CollectGarbage(RF_NoFlags);
	}

	UPackage* Package = nullptr;
};
