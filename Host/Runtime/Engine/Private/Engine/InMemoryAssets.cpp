/*
 * Creates an asset object in a package held in memory and names it after the last segment of the
 * package path. A repeated call for the same path returns the object already there when its class
 * fits, and otherwise logs an error and returns null.
 */
#include "Host/InMemoryAssets.h"

#include "UObject/Class.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogInMemoryAssets, Log, All);

UObject* CreateInMemoryAsset(UClass* AssetClass, const TCHAR* PackageName)
{
	const FString LongName(PackageName ? PackageName : TEXT(""));
	int32 LastSlash = INDEX_NONE;
	LongName.FindLastChar(TEXT('/'), LastSlash);
	if (!AssetClass || !LongName.StartsWith(TEXT("/")) || LastSlash == INDEX_NONE || LastSlash == LongName.Len() - 1
		|| LongName.Contains(TEXT(".")) || LongName.Contains(TEXT(":")))
	{
		UE_LOG(LogInMemoryAssets, Error, TEXT("Cannot create an asset of class %s in package '%s'"),
			AssetClass ? *AssetClass->GetName() : TEXT("None"), *LongName);
		return nullptr;
	}
	UPackage* Package = CreatePackage(*LongName);
	// For "/Game/Dir/Foo" the last slash is at 9, so RightChop(10) leaves "Foo"; the check above
	// has made sure that something follows the slash.
	const FName AssetName(*LongName.RightChop(LastSlash + 1));
	if (UObject* Existing = StaticFindObjectFast(nullptr, Package, AssetName))
	{
		if (Existing->IsA(AssetClass))
		{
			return Existing;
		}
		UE_LOG(LogInMemoryAssets, Error, TEXT("Cannot create %s %s: %s is in the way"), *AssetClass->GetName(),
			*LongName, *Existing->GetFullName());
		return nullptr;
	}
	FStaticConstructObjectParameters Params(AssetClass);
	Params.Outer = Package;
	Params.Name = AssetName;
	Params.SetFlags = RF_Public | RF_Standalone | RF_Transactional;
	return StaticConstructObject_Internal(Params);
}
