// Tests that make script classes build them through Make(), which removes them again after the
// test, and make their objects in a package of their own that is freed afterwards (FObjectTest). The log is
// captured: a test that expects errors checks and clears them; any other error fails the test.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Host/ScriptClassBuilder.h"
#include "Host/OutputDeviceCapture.h"
#include "ObjectTestFixture.h"
#include "ScriptTestActor.h"
#include "Host/CodeGen.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

class FScriptClassTest : public FObjectTest
{
protected:
	// One row of a table test: what an object of Class is expected to record in its trace.
	struct FTraceCase
	{
		const char* Name;
		UClass* Class;
		const TCHAR* Expected;
	};

	// The actor's trace as one comma-separated string.
	static FString JoinTrace(const AScriptTestActor* Actor)
	{
		return FString::Join(Actor->Trace, TEXT(","));
	}


	void TearDown() override
	{
		// By path: a test may have removed a class (and with it the classes derived from it).
		for (int32 Index = ClassPaths.Num() - 1; Index >= 0; --Index)
		{
			if (UBlueprintGeneratedClass* Class = FScriptClassBuilder::FindScriptClass(*ClassPaths[Index]))
			{
				FScriptClassBuilder::RemoveScriptClass(Class);
			}
		}
		FObjectTest::TearDown();
		EXPECT_EQ(Log.Count(ELogVerbosity::Error), 0) << *Log.ToString();
	}

	// Builds and remembers the class for removal; fails the test when nothing was made.
	UBlueprintGeneratedClass* Make(FScriptClassBuilder& Builder)
	{
		UBlueprintGeneratedClass* Class = Builder.Build();
		EXPECT_NE(Class, nullptr) << *Log.ToString();
		if (Class)
		{
			ClassPaths.Add(Class->GetPathName());
		}
		return Class;
	}
	UBlueprintGeneratedClass* Make(FScriptClassBuilder&& Builder) { return Make(Builder); }

	// A new object of Class in the test's package (not in a world).
	template <class T = AScriptTestActor>
	T* NewInstance(UClass* Class)
	{
		return NewObject<T>(Package, Class);
	}

	// The errors logged to LogScriptClass so far; clears the log.
	int32 TakeScriptClassErrors()
	{
		const int32 Count = Log.Count(FName(TEXT("LogScriptClass")), ELogVerbosity::Error);
		Log.Clear();
		return Count;
	}

	FOutputDeviceCapture Log;
	TArray<FString> ClassPaths;
};
