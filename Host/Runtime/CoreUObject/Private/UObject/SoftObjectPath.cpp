/*
 * Keeps references to objects as text paths and turns them back into live objects on demand.
 * SetPath splits the text at the first colon, ToString joins the parts again, and resolving hands
 * that text to StaticFindObject, so it searches existing objects. FSoftObjectPtr puts a weak
 * pointer in front of this search as a cache.
 */
#include "UObject/SoftObjectPath.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		SetPath(Object->GetPathName());
	}
}

FString FSoftObjectPath::ToString() const
{
	if (AssetPathName.IsNone())
	{
		return FString();
	}
	return SubPathString.IsEmpty() ? AssetPathName.ToString() : AssetPathName.ToString() + TEXT(":") + SubPathString;
}

FString FSoftObjectPath::GetLongPackageName() const
{
	const FString Asset = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	return Asset.FindChar(TEXT('.'), Dot) ? Asset.Left(Dot) : Asset;
}

FString FSoftObjectPath::GetAssetName() const
{
	const FString Asset = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	return Asset.FindChar(TEXT('.'), Dot) ? Asset.Mid(Dot + 1) : FString();
}

// Reset runs first, so text that is empty, "None" or without a leading slash clears the old path.
// "/Game/P.A:B.C" gives the asset "/Game/P.A" and the subpath "B.C".
void FSoftObjectPath::SetPath(const FString& Path)
{
	Reset();
	if (Path.IsEmpty() || Path == TEXT("None") || Path[0] != TEXT('/'))
	{
		return;
	}
	int32 Colon = INDEX_NONE;
	if (Path.FindChar(TEXT(':'), Colon))
	{
		AssetPathName = FName(*Path.Left(Colon));
		SubPathString = Path.Mid(Colon + 1);
	}
	else
	{
		AssetPathName = FName(*Path);
	}
}

UObject* FSoftObjectPath::ResolveObject() const
{
	if (IsNull())
	{
		return nullptr;
	}
	return StaticFindObject(UObject::StaticClass(), nullptr, *ToString());
}

UClass* FSoftClassPath::ResolveClass() const
{
	return Cast<UClass>(ResolveObject());
}

void FSoftObjectPtr::operator=(const UObject* Object)
{
	WeakPtr = Object;
	ObjectID = FSoftObjectPath(Object);
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = WeakPtr.Get())
	{
		return Cached;
	}
	// The weak pointer was unset or its object is gone or pending kill; searching by path picks up
	// an object made later under the same path.
	UObject* Found = ObjectID.ResolveObject();
	WeakPtr = Found;
	return Found;
}

namespace HostSoftObjects
{
	UClass* AsClassDerivedFrom(UObject* Object, const UClass* Base)
	{
		UClass* Class = Cast<UClass>(Object);
		return Class && (!Base || Class->IsChildOf(Base)) ? Class : nullptr;
	}
} // namespace HostSoftObjects
