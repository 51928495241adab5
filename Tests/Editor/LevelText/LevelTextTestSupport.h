// What the level text tests share: the object system set up with two mesh assets, spawners in a
// document, levels built from lines, and values drawn at random for every reflected property kind.
#pragma once

#include "Host/LevelText.h"

#include "Queue/BaseSpawn.h"

#include "CoreMinimal.h"
#include "Host/InMemoryAssets.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameplayTagsManager.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <unistd.h>

namespace LevelTextTest
{
	// Gives tests a running object system and the tools to build, read and compare levels as text.
	// The fixture registers classes, assets and tags before a test body and collects garbage after
	// it. The helpers spawn named actors into a document, wrap property lines into a whole level,
	// or read text back with failures reported through gtest. FRandomValues walks an object's
	// reflected properties and writes seeded values into them, drawing references from the assets
	// and actors it was handed.
	class FLevelTextFixture : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ProcessNewlyLoadedUObjects();
			Cube = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Tests/Cube"));
			Cone = CreateInMemoryAsset<UStaticMesh>(TEXT("/Game/Tests/Cone"));
			// FRandomValues requests these two tags by name, so they must be registered before a
			// fill.
			UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Spawn.Type.Square"));
			UGameplayTagsManager::Get().AddNativeGameplayTag(TEXT("Role.Soldier"));
		}
		// Runs after the test body's locals are destroyed, so the documents they owned are already
		// gone when the collector looks for unreachable objects.
		void TearDown() override { CollectGarbage(RF_NoFlags); }

		UStaticMesh* Cube = nullptr;
		UStaticMesh* Cone = nullptr;
	};

	// An actor of Class (T or a class derived from it) named Name at the origin of the document's world.
	template <class T>
	T* SpawnNamed(FLevelDocument& Document, const TCHAR* Name, UClass* Class = T::StaticClass())
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return Cast<T>(Document.GetWorld()->SpawnActor(Class, &FTransform::Identity, Parameters));
	}

	inline ABaseSpawn* SpawnSpawner(FLevelDocument& Document, const TCHAR* Name, UClass* Class = ABaseSpawn::StaticClass())
	{
		return SpawnNamed<ABaseSpawn>(Document, Name, Class);
	}

	// Accepts LF and CRLF. "a\r\n\nb" gives "a", an empty line and "b"; a final line end adds no
	// empty line after it.
	inline TArray<FString> SplitLines(const FString& Text)
	{
		TArray<FString> Lines;
		int32 Start = 0;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			if (Text[Index] == TEXT('\n'))
			{
				const int32 End = Index > Start && Text[Index - 1] == TEXT('\r') ? Index - 1 : Index;
				Lines.Add(Text.Mid(Start, End - Start));
				Start = Index + 1;
			}
		}
		if (Start < Text.Len())
		{
			Lines.Add(Text.Mid(Start));
		}
		return Lines;
	}

	inline FString JoinMessages(const TArray<FLevelTextMessage>& Messages)
	{
		FString Joined;
		for (const FLevelTextMessage& Message : Messages)
		{
			Joined += Message.ToString() + TEXT("\n");
		}
		return Joined;
	}

	// Reads Text, expecting success (and no message at all unless bAllowWarnings).
	inline TUniquePtr<FLevelDocument> ReadOrFail(const FString& Text, bool bExpectNoMessages = true)
	{
		TArray<FLevelTextMessage> Messages;
		TUniquePtr<FLevelDocument> Document = FLevelTextReader::Read(Text, TEXT("test.t3d"), Messages);
		// gtest's fatal assertions need a function returning void, so a failed read is only
		// recorded here and null goes back to the caller, which must check it before use.
		EXPECT_TRUE(Document) << *JoinMessages(Messages);
		if (bExpectNoMessages)
		{
			EXPECT_EQ(Messages.Num(), 0) << *JoinMessages(Messages);
		}
		return Document;
	}

	// A level with one actor whose property lines are Lines (LF line ends).
	inline FString LevelWith(const TCHAR* ClassPath, const TCHAR* Name, std::initializer_list<const TCHAR*> Lines)
	{
		const FString Class(ClassPath);
		int32 Dot = INDEX_NONE;
		Class.FindLastChar(TEXT('.'), Dot);
		// The default object's name goes after the last dot: /Script/VaroSystem.BaseSpawn becomes
		// /Script/VaroSystem.Default__BaseSpawn. Without a dot, Dot is -1 and the prefix goes in
		// front of the whole text.
		const FString Archetype = Class.Left(Dot + 1) + TEXT("Default__") + Class.Mid(Dot + 1);
		FString Text = FString::Printf(TEXT("Begin Map\n   Begin Level\n      Begin Actor Class=%s Name=%s Archetype=%s'%s'\n"),
			ClassPath, Name, ClassPath, *Archetype);
		for (const TCHAR* Line : Lines)
		{
			Text += FString(TEXT("         ")) + Line + TEXT("\n");
		}
		return Text + TEXT("      End Actor\n   End Level\nBegin Surface\nEnd Surface\nEnd Map\n");
	}

	// Compares line by line, so a failure shows the first line that differs.
	inline void ExpectSameLines(const FString& Actual, const FString& Expected)
	{
		const TArray<FString> A = SplitLines(Actual);
		const TArray<FString> E = SplitLines(Expected);
		for (int32 Index = 0; Index < A.Num() && Index < E.Num(); ++Index)
		{
			if (A[Index] != E[Index])
			{
				ADD_FAILURE() << "line " << Index + 1 << " differs:\n  actual:   " << *A[Index] << "\n  expected: " << *E[Index];
				return;
			}
		}
		// The loop ends with the shorter text, so surplus lines show only in the count. The full
		// comparison then catches what SplitLines drops: CRLF against LF, or a missing final line
		// end.
		EXPECT_EQ(A.Num(), E.Num());
		EXPECT_EQ(Actual, Expected);
	}

	inline int32 CountLiveObjects()
	{
		return FUObjectArray::Get().GetObjectCount();
	}

	// Values drawn from a seed for every property of an object that a level stores: numbers, bools,
	// enums, names, strings, tags, structs (member by member), arrays, references to the level's
	// actors and to assets, class references.
	class FRandomValues
	{
	public:
		// The standard fixes the sequence std::mt19937 yields for a seed, and the draws use plain
		// modulo instead of the library's distributions, so a failing seed can be repeated.
		FRandomValues(uint32 Seed, TArray<UObject*> InAssets)
			: Engine(Seed)
			, Assets(MoveTemp(InAssets))
		{
		}

		void Fill(UObject* Object, const TArray<AActor*>& InActors)
		{
			Actors = InActors;
			for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
			{
				// Chance stands last, so a draw is spent only on properties that pass both
				// filters; about half of those keep their present value.
				if (It->ShouldPort(PPF_Copy) && It->HasAnyPropertyFlags(CPF_Edit) && Chance(2))
				{
					FillValue(*It, It->ContainerPtrToValuePtr<void>(Object), 0);
				}
			}
		}

	private:
		bool Chance(uint32 OneIn) { return Engine() % OneIn == 0; }
		// Both ends are included: Int(0, 3) takes the draw modulo 4. Max must not be below Min,
		// since Max = Min - 1 would make the divisor zero.
		int32 Int(int32 Min, int32 Max) { return Min + int32(Engine() % uint32(Max - Min + 1)); }
		// Values that text carries exactly: six decimals.
		float Float() { return float(Int(-100000, 100000)) / 64.f; }
		FString Word()
		{
			static const TCHAR* const Words[] = {TEXT("alpha"), TEXT("Beta"), TEXT("with space"), TEXT("quote\"d"), TEXT("back\\slash"),
				TEXT("line\nbreak"), TEXT("(paren,comma)"), TEXT("中文")};
			return Words[Engine() % UE_ARRAY_COUNT(Words)];
		}

		void FillValue(const FProperty* Property, void* Value, int32 Depth)
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				FillElement(Property, static_cast<uint8*>(Value) + Index * Property->ElementSize, Depth);
			}
		}

		// Order matters: FByteProperty is also an FNumericProperty and FClassProperty is also an
		// FObjectPropertyBase, so the narrower type is tested first. A kind with no branch here
		// keeps its value.
		void FillElement(const FProperty* Property, void* Value, int32 Depth)
		{
			if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
			{
				Bool->SetPropertyValue(Value, Chance(2));
			}
			else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
			{
				const UEnum* Type = Enum->GetEnum();
				// The upper bound leaves out the last entry, the generated _MAX: three enumerators
				// plus _MAX make NumEnums() 4, so the index is drawn from 0 to 2.
				Enum->GetUnderlyingProperty()->SetIntPropertyValue(Value, Type->GetValueByIndex(Int(0, Type->NumEnums() - 2)));
			}
			else if (const FByteProperty* Byte = CastField<FByteProperty>(Property))
			{
				const UEnum* Type = Byte->Enum;
				*static_cast<uint8*>(Value) = Type ? uint8(Type->GetValueByIndex(Int(0, Type->NumEnums() - 2))) : uint8(Int(0, 255));
			}
			else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
			{
				if (Numeric->IsFloatingPoint())
				{
					// Float() divides a whole number by 64, and 1/64 is 0.015625, so six decimals
					// hold any result exactly.
					Numeric->SetFloatingPointPropertyValue(Value, double(Float()));
				}
				else
				{
					Numeric->SetIntPropertyValue(Value, int64(Int(-1000, 1000)));
				}
			}
			else if (const FStrProperty* String = CastField<FStrProperty>(Property))
			{
				String->SetPropertyValue(Value, Word());
			}
			else if (const FNameProperty* Name = CastField<FNameProperty>(Property))
			{
				Name->SetPropertyValue(Value, Chance(3) ? FName() : FName(TEXT("Name_") + FString::FromInt(Int(0, 9))));
			}
			else if (const FClassProperty* Class = CastField<FClassProperty>(Property))
			{
				UClass* Candidates[] = {nullptr, AActor::StaticClass(), ABaseSpawn::StaticClass()};
				UClass* Picked = Candidates[Engine() % 3];
				Class->SetObjectPropertyValue(Value, Picked && Picked->IsChildOf(Class->MetaClass) ? Picked : nullptr);
			}
			else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
			{
				TArray<UObject*> Candidates{nullptr};
				for (UObject* Asset : Assets)
				{
					Candidates.Add(Asset);
				}
				for (AActor* Actor : Actors)
				{
					Candidates.Add(Actor);
				}
				// Null, two assets and three actors would make six candidates. A pick whose type
				// does not fit the property is stored as null.
				UObject* Picked = Candidates[Engine() % uint32(Candidates.Num())];
				Object->SetObjectPropertyValue(Value, Picked && Picked->IsA(Object->PropertyClass) ? Picked : nullptr);
			}
			else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
			{
				// Arrays and structs each add a level, so a type that contains arrays of itself
				// stops at depth 4 instead of recursing further.
				if (Depth > 3)
				{
					return;
				}
				FScriptArrayHelper Helper(Array, Value);
				Helper.Resize(Int(0, 3));
				for (int32 Index = 0; Index < Helper.Num(); ++Index)
				{
					FillElement(Array->Inner, Helper.GetRawPtr(Index), Depth + 1);
				}
			}
			else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
			{
				// Handled whole and before the depth check: tags go in through AddTag, instead of
				// random values being written into the container's own members.
				if (Struct->Struct == FGameplayTagContainer::StaticStruct())
				{
					FGameplayTagContainer& Tags = *static_cast<FGameplayTagContainer*>(Value);
					Tags = FGameplayTagContainer();
					if (Chance(2))
					{
						Tags.AddTag(UGameplayTagsManager::Get().RequestGameplayTag(TEXT("Spawn.Type.Square")));
					}
					if (Chance(2))
					{
						Tags.AddTag(UGameplayTagsManager::Get().RequestGameplayTag(TEXT("Role.Soldier")));
					}
					return;
				}
				if (Depth > 3)
				{
					return;
				}
				for (TFieldIterator<FProperty> It(Struct->Struct); It; ++It)
				{
					if (Chance(2))
					{
						FillValue(*It, It->ContainerPtrToValuePtr<void>(Value), Depth + 1);
					}
				}
			}
		}

		std::mt19937 Engine;
		TArray<UObject*> Assets;
		TArray<AActor*> Actors;
	};
} // namespace LevelTextTest
