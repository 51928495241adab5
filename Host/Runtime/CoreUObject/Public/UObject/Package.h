// UPackage: the outermost object of a group of objects ("/Script/VaroSystem", "/Game/Maps/Level").
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// Defines the package object and the option bits it carries. The bits share one uint32 mask that
// starts at PKG_None and is changed by setting or clearing bits, while the unsaved-changes state
// is a separate bool, so editing one leaves the other alone.
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_NewlyCreated = 0x00000001,
	PKG_ClientOptional = 0x00000002,
	PKG_ServerSideOnly = 0x00000004,
	PKG_CompiledIn = 0x00000010,
	PKG_ForDiffing = 0x00000020,
	PKG_EditorOnly = 0x00000040,
	PKG_Developer = 0x00000080,
	PKG_ContainsMapData = 0x00004000,
	PKG_Compiling = 0x00010000,
	PKG_ContainsMap = 0x00020000,
	PKG_PlayInEditor = 0x00100000,
	PKG_ContainsScript = 0x00200000,
};
ENUM_CLASS_FLAGS(EPackageFlags)

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UPackage)

public:
	UPackage() = default;
	UPackage(const FObjectInitializer& ObjectInitializer)
		: UObject(ObjectInitializer)
	{
	}

	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	// Needs each requested bit: with flags 0x11, asking for 0x30 gives false here but true from
	// HasAnyPackageFlags, because just 0x10 is set. A zero mask gives true here and false there.
	bool HasAllPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) == FlagsToCheck; }
	uint32 GetPackageFlags() const { return PackageFlags; }

	// Unsaved changes (set by MarkPackageDirty; the level saver clears it).
	void SetDirtyFlag(bool bIsDirty) { bDirty = bIsDirty; }
	bool IsDirty() const { return bDirty; }

private:
	uint32 PackageFlags = PKG_None;
	bool bDirty = false;
};

template <>
COREUOBJECT_API UClass* StaticClass<UPackage>();
