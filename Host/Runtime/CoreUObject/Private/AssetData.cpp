/*
 * Builds an asset record from a live object and turns the record back into an object, a soft path
 * or text. The constructor derives the names from the object and its outermost package; the other
 * methods rebuild their result from the stored names, falling back to null, an empty path or
 * "None" when IsValid() is false.
 */
#include "AssetData.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"

FAssetData::FAssetData(const UObject* InAsset)
{
	if (!InAsset)
	{
		return;
	}
	const UPackage* Package = InAsset->GetOutermost();
	const FString PackageString = Package ? Package->GetName() : FString();
	ObjectPath = FName(*InAsset->GetPathName());
	PackageName = FName(*PackageString);
	int32 LastSlash = INDEX_NONE;
	// "/Game/Maps/Town" has its last slash at 10 and gives "/Game/Maps"; "/Town" has it at 0 and
	// gives None.
	PackagePath = PackageString.FindLastChar(TEXT('/'), LastSlash) && LastSlash > 0 ? FName(*PackageString.Left(LastSlash)) : NAME_None;
	AssetName = InAsset->GetFName();
	AssetClass = InAsset->GetClass()->GetFName();
}

UObject* FAssetData::GetAsset() const
{
	return IsValid() ? FSoftObjectPath(ObjectPath.ToString()).ResolveObject() : nullptr;
}

FString FAssetData::GetFullName() const
{
	return IsValid() ? AssetClass.ToString() + TEXT(" ") + ObjectPath.ToString() : FString(TEXT("None"));
}

FString FAssetData::GetExportTextName() const
{
	return IsValid() ? AssetClass.ToString() + TEXT("'") + ObjectPath.ToString() + TEXT("'") : FString(TEXT("None"));
}

FSoftObjectPath FAssetData::ToSoftObjectPath() const
{
	return IsValid() ? FSoftObjectPath(ObjectPath.ToString()) : FSoftObjectPath();
}
