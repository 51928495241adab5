// Flag, name, path and class queries shared by every object.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBase.h"

enum class EObjectFullNameFlags
{
	None = 0,
	IncludeClassPackage = 1, // "/Script/Module.Class /Path.Object" instead of "Class /Path.Object"
};

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	// ---- object flags ----
	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlagsInternal() | NewFlags); }
	void ClearFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlagsInternal() & ~NewFlags); }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlagsInternal() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlagsInternal() & FlagsToCheck) == FlagsToCheck; }
	EObjectFlags GetFlags() const { return GetFlagsInternal(); }
	EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return GetFlagsInternal() & Mask; }

	// ---- flags kept in the object list ----
	void SetInternalFlags(EInternalObjectFlags FlagsToSet) const;
	void ClearInternalFlags(EInternalObjectFlags FlagsToClear) const;
	EInternalObjectFlags GetInternalFlags() const;
	bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const;

	// A pending-kill object is dead to gameplay code (IsValid is false); CollectGarbage frees it
	// after nulling every reflected reference to it.
	void MarkPendingKill();
	void ClearPendingKill();
	bool IsPendingKill() const;
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;

	// ---- names ----
	FString GetName() const;
	void GetName(FString& ResultString) const;
	void AppendName(FString& ResultString) const;
	// "/Script/VaroSystem.BaseSpawn", "/Game/Map.Map:PersistentLevel.Actor_0": a ':' follows an
	// object whose outer is a package when that object is not a package itself.
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	void GetPathName(const UObject* StopOuter, FString& ResultString) const;
	// "Class /Script/VaroSystem.BaseSpawn"
	FString GetFullName(const UObject* StopOuter = nullptr, EObjectFullNameFlags Flags = EObjectFullNameFlags::None) const;
	// The path below the outermost package: "PersistentLevel.Actor_0".
	FString GetFullGroupName(bool bStartWithOuter) const;

	// ---- outers ----
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return (T*)GetTypedOuter(T::StaticClass());
	}
	bool IsIn(const UObject* SomeOuter) const;
	bool IsInA(const UClass* SomeBaseClass) const;
	bool MarkPackageDirty() const;

	// ---- class ----
	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	// True for class default objects, archetypes and everything inside them.
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;

protected:
	UObjectBaseUtility() = default;
	// Defined out of line, so that the class's vtable and type information live in CoreUObject
	// alone instead of being copied into (and exported from) every module that derives from it.
	~UObjectBaseUtility() override;
};

// The name, path or full name of Object, "None" for null.
COREUOBJECT_API FString GetNameSafe(const UObjectBaseUtility* Object);
COREUOBJECT_API FString GetPathNameSafe(const UObjectBaseUtility* Object);
COREUOBJECT_API FString GetFullNameSafe(const UObjectBaseUtility* Object);
