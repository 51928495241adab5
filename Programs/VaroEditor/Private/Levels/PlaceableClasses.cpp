/*
 * Builds the list of actor classes a level can take and finds the one a typed name means. The list
 * is made afresh from the loaded classes on each call, and a lookup walks it in order, so the
 * first match wins. Only when nothing in the list matches is the name tried as the path of another
 * loaded class.
 */
#include "Levels/PlaceableClasses.h"

#include "EditorSession.h"
#include "Samples/BuildingSample.h"
#include "Samples/SampleBlueprints.h"

#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

namespace
{
	bool MatchesName(const FPlaceableClass& Candidate, const FString& Name)
	{
		const UClass* Class = Candidate.Class;
		const FString Spellings[] = {
			Candidate.ShortName,
			Class->GetName(),
			FString(Class->GetPrefixCPP()) + Class->GetName(),
			Class->GetPathName(),
			Class->GetOutermost()->GetName(),
		};
		for (const FString& Spelling : Spellings)
		{
			if (Spelling.Equals(Name, ESearchCase::IgnoreCase))
			{
				return true;
			}
		}
		return false;
	}
} // namespace

bool IsPlaceableActorClass(const UClass* Class)
{
	// A null Class gives false, so the result of a failed Cast can be passed straight in.
	return Class && Class->IsChildOf(AActor::StaticClass())
		&& !Class->HasAnyClassFlags(EClassFlags(CLASS_Abstract | CLASS_Deprecated | CLASS_NotPlaceable));
}

TArray<FPlaceableClass> GetPlaceableClasses()
{
	TArray<FPlaceableClass> Classes;
	if (UPackage* Package = FindPackage(nullptr, UTF8_TO_TCHAR(GamePackageName)))
	{
		TArray<UObject*> Objects;
		// The false keeps to objects directly in the package, leaving out those nested in other
		// objects.
		GetObjectsWithOuter(Package, Objects, false);
		for (UObject* Object : Objects)
		{
			UClass* Class = Cast<UClass>(Object);
			if (IsPlaceableActorClass(Class))
			{
				Classes.Add({Class, Class->GetName()});
			}
		}
		// Sorted before the samples are added, so these keep their own order after the native
		// classes.
		Classes.Sort([](const FPlaceableClass& A, const FPlaceableClass& B) { return A.ShortName < B.ShortName; });
	}
	for (const FSampleBlueprint& Sample : GetSampleBlueprints())
	{
		if (UClass* Class = GetSampleBlueprintClass(Sample.Kind))
		{
			const FString PackagePath(Sample.PackagePath);
			int32 Slash = INDEX_NONE;
			PackagePath.FindLastChar(TEXT('/'), Slash);
			// "/Game/Blueprints/BP_SquareFormation" has its last slash at 16, so Mid(17) gives
			// "BP_SquareFormation". Without a slash, INDEX_NONE + 1 is 0 and the whole text is
			// kept.
			Classes.Add({Class, PackagePath.Mid(Slash + 1)});
		}
	}
	if (UClass* Building = GetBuildingSampleClass())
	{
		Classes.Add({Building, TEXT("BP_Building")});
	}
	return Classes;
}

UClass* FindPlaceableClass(const FString& Name)
{
	for (const FPlaceableClass& Candidate : GetPlaceableClasses())
	{
		if (MatchesName(Candidate, Name))
		{
			return Candidate.Class;
		}
	}
	// An object path has a dot between package and object, so a plain word skips this search.
	// StaticFindObject finds what is in memory and loads nothing.
	if (Name.Contains(TEXT(".")))
	{
		UClass* Class = Cast<UClass>(StaticFindObject(UClass::StaticClass(), nullptr, *Name));
		if (IsPlaceableActorClass(Class))
		{
			return Class;
		}
	}
	return nullptr;
}
