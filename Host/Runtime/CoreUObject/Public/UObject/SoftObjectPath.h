// FSoftObjectPath: the path of an object that may not be loaded ("/Game/Meshes/SM_Cube.SM_Cube",
// "/Game/Map.Map:PersistentLevel.Actor_1"): the asset part and the sub-object part after ':'.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(FString(Path)); }
	FSoftObjectPath(FName InAssetPathName, FString InSubPathString)
		: AssetPathName(InAssetPathName)
		, SubPathString(MoveTemp(InSubPathString))
	{
	}
	FSoftObjectPath(const UObject* Object);

	// "<asset>" or "<asset>:<sub-object>"; empty for a null path.
	FString ToString() const;
	FName GetAssetPathName() const { return AssetPathName; }
	FString GetAssetPathString() const { return AssetPathName.IsNone() ? FString() : AssetPathName.ToString(); }
	const FString& GetSubPathString() const { return SubPathString; }
	// "/Game/Meshes/SM_Cube" of "/Game/Meshes/SM_Cube.SM_Cube".
	FString GetLongPackageName() const;
	// "SM_Cube" of "/Game/Meshes/SM_Cube.SM_Cube".
	FString GetAssetName() const;

	// Takes a full path. A path that does not start with '/' (a short package name) is refused and
	// leaves the path null; so does an empty path or "None".
	void SetPath(const FString& Path);
	void Reset()
	{
		AssetPathName = NAME_None;
		SubPathString.Empty();
	}
	bool IsValid() const { return !AssetPathName.IsNone(); }
	bool IsNull() const { return AssetPathName.IsNone(); }
	bool IsAsset() const { return !AssetPathName.IsNone() && SubPathString.IsEmpty(); }
	bool IsSubobject() const { return !AssetPathName.IsNone() && !SubPathString.IsEmpty(); }

	// The object at the path if it exists (nothing is loaded).
	UObject* ResolveObject() const;
	// Objects are in memory or nowhere in the host: the same as ResolveObject.
	UObject* TryLoad() const { return ResolveObject(); }

	bool operator==(const FSoftObjectPath& Other) const
	{
		return AssetPathName == Other.AssetPathName && SubPathString == Other.SubPathString;
	}
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return GetTypeHash(Path.AssetPathName) ^ GetTypeHash(Path.SubPathString); }

private:
	FName AssetPathName;
	FString SubPathString;
};

// A class's path: the same path, for classes.
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
	FSoftClassPath() = default;
	UClass* ResolveClass() const;
	UClass* TryLoadClass() const { return ResolveClass(); }
};
