// FAssetData: what the editor knows of one asset without loading it: its object path, package,
// name and class. The host keeps no asset registry, so asset data is made from objects already in
// memory, and GetAsset() finds the object again by its path.
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"

class UObject;

struct COREUOBJECT_API FAssetData
{
	// "/Game/Path/Package.AssetName" (with ":Subobject" for an object inside another).
	FName ObjectPath;
	// "/Game/Path/Package".
	FName PackageName;
	// "/Game/Path".
	FName PackagePath;
	FName AssetName;
	// The class's name, "StaticMesh".
	FName AssetClass;

	FAssetData() = default;
	// The asset data of an object in memory (empty for null).
	FAssetData(const UObject* InAsset);

	// Whether the data names an asset.
	bool IsValid() const
	{
		return !ObjectPath.IsNone();
	}

	// The object the data names, when it is in memory; null otherwise.
	UObject* GetAsset() const;

	FString GetFullName() const;
	// The asset in the reference syntax: "Class'/Game/Path/Package.AssetName'".
	FString GetExportTextName() const;
	FSoftObjectPath ToSoftObjectPath() const;

	bool operator==(const FAssetData& Other) const
	{
		return ObjectPath == Other.ObjectPath;
	}
	bool operator!=(const FAssetData& Other) const
	{
		return !(*this == Other);
	}
};
