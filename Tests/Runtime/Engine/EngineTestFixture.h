// A fixture that makes worlds and in-memory assets and frees all of them after each test, so no
// test leaves objects behind.
#pragma once

#include "CoreMinimal.h"
#include "Host/InMemoryAssets.h"
#include "Engine/World.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

using VaroTest::ToUtf8;

class EngineTest : public ::testing::Test
{
protected:
	// Runs once before the suite's first test, because reflected classes must be set up before
	// anything can be spawned from them.
	static void SetUpTestSuite() { ProcessNewlyLoadedUObjects(); }

	void TearDown() override
	{
		for (UWorld* World : Worlds)
		{
			// Tests may destroy a world themselves. One that also collects garbage must empty
			// Worlds first, or this check would read freed memory.
			if (!World->IsPendingKill())
			{
				World->DestroyWorld(false);
			}
		}
		Worlds.Empty();
		for (UObject* Asset : Assets)
		{
			Asset->GetOutermost()->MarkPendingKill();
		}
		Assets.Empty();
		// With RF_NoFlags no object is kept for its flags, so what was marked above goes now.
		CollectGarbage(RF_NoFlags);
	}

	UWorld* MakeWorld(EWorldType::Type WorldType = EWorldType::Game)
	{
		UWorld* World = UWorld::CreateWorld(WorldType, false);
		Worlds.Add(World);
		return World;
	}

	template <class T>
	T* MakeAsset(const TCHAR* PackageName)
	{
		T* Asset = CreateInMemoryAsset<T>(PackageName);
		if (Asset)
		{
			Assets.Add(Asset);
		}
		return Asset;
	}

	TArray<UWorld*> Worlds;
	TArray<UObject*> Assets;
};
