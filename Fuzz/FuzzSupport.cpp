/*
 * Wraps the engine calls that a fuzz target makes around its inputs: class and tag registration at
 * start-up, decoding of the bytes, and a check for objects left alive. That check reports through
 * Fail, which ends the process. FLiveObjects needs Capture before CollectAndExpectBaseline, since
 * with an empty baseline every live object would count as a survivor.
 */
#include "FuzzSupport.h"

#include "Host/LevelText.h"

#include "GameplayTagsManager.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Host/CodeGen.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <cstdlib>

namespace VaroFuzz
{
	void InitializeObjectSystem()
	{
		ProcessNewlyLoadedUObjects();
		const char* LogSetting = std::getenv("VARO_FUZZ_LOG");
		// Unset, empty and anything starting with 0 keep the log muted; 1 shows it.
		if (!LogSetting || LogSetting[0] == '\0' || LogSetting[0] == '0')
		{
			// Millions of runs would otherwise print every warning of every malformed input.
			FOutputDeviceRedirector::Get()->PushStandardErrorMute();
		}
		// The tags of the seeds, so containers that name them import instead of being refused.
		UGameplayTagsManager& Tags = UGameplayTagsManager::Get();
		for (const TCHAR* TagName : {TEXT("Spawn.Type.Square"), TEXT("Spawn.Type.Circle"), TEXT("Role.State.Idle")})
		{
			Tags.AddNativeGameplayTag(FName(TagName));
		}
	}

	FString BytesToText(const uint8_t* Data, size_t Size)
	{
		FString Text;
		FFileHelper::BufferToString(Text, Data, int32(Size));
		return Text;
	}

	FString JoinMessages(const TArray<FLevelTextMessage>& Messages)
	{
		FString Joined;
		for (const FLevelTextMessage& Message : Messages)
		{
			Joined += Message.ToString() + TEXT("\n");
		}
		return Joined;
	}

	void Fail(const char* What, const FString& Detail)
	{
		std::fprintf(stderr, "\n==== %s ====\n%s\n==== end ====\n", What, *Detail);
		std::fflush(stderr);
		std::abort();
	}

	void FLiveObjects::Capture()
	{
		Baseline.clear();
		const FUObjectArray& Objects = FUObjectArray::Get();
		for (int32 Index = 0; Index < Objects.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = Objects.IndexToObject(Index);
			if (Item && Item->Object)
			{
				Baseline.emplace(Index, Item->SerialNumber);
			}
		}
	}

	void FLiveObjects::CollectAndExpectBaseline(const char* After) const
	{
		CollectGarbage(RF_NoFlags);
		const FUObjectArray& Objects = FUObjectArray::Get();
		FString Survivors;
		int32 NumSurvivors = 0;
		for (int32 Index = 0; Index < Objects.GetObjectArrayNum(); ++Index)
		{
			const FUObjectItem* Item = Objects.IndexToObject(Index);
			// A survivor is a live slot whose pair of index and serial number was not captured. If
			// slot 7 held serial 3 then and holds serial 9 now, {7, 9} is not in the set.
			if (!Item || !Item->Object || Baseline.count({Index, Item->SerialNumber}))
			{
				continue;
			}
			// Survivors past the tenth are counted but not named, so 12 of them give ten names and
			// the total 12.
			if (++NumSurvivors <= 10)
			{
				Survivors += static_cast<const UObject*>(Item->Object)->GetFullName() + TEXT("\n");
			}
		}
		if (NumSurvivors > 0)
		{
			Survivors += FString::Printf(TEXT("(%d objects in all)"), NumSurvivors);
			Fail(After, Survivors);
		}
	}
} // namespace VaroFuzz
