// FField: the light-weight (non-UObject) members of the type system, the base of every property.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include <type_traits>

// Gives fields their own run-time type system, separate from that of UObject. Each field class has
// one static descriptor, which links to its parent's and can make instances. A cast asks the field
// for its descriptor through a virtual call, then walks the parent links, so no C++ RTTI is
// needed. A field points back to its owner through a tagged pointer, which holds either an object
// or another field, and typed owner lookups return null when the kind or class does not match.
// Name, flags and optional metadata live on the field itself.
class UObject;
class UClass;
class UStruct;
class UField;
class UPackage;
class FField;
class FFieldVariant;

// The class of a field class: its name without the F prefix ("IntProperty"), its parent and a
// factory.
class COREUOBJECT_API FFieldClass
{
public:
	typedef FField* (*FConstructFn)(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags);

	FFieldClass(const TCHAR* InCPPName, FFieldClass* InSuperClass, FConstructFn InConstructFn);
	// Class tests compare descriptor addresses, so a copy would count as a different class.
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	// Asked for every cast of a field: walked here, where callers can inline it.
	bool IsChildOf(const FFieldClass* InClass) const
	{
		// The walk starts at this class, so a class is a child of itself. With C under B under A,
		// asking C about A compares C, B, then A. A null InClass gives false, because the loop
		// ends before null is ever compared.
		for (const FFieldClass* Class = this; Class; Class = Class->SuperClass)
		{
			if (Class == InClass)
			{
				return true;
			}
		}
		return false;
	}
	FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags = RF_NoFlags) const;

	// Every field class, for lookup by name.
	static const TArray<FFieldClass*>& GetAllFieldClasses();
	static FFieldClass* FindFieldClass(FName InName);

private:
	FName Name;
	// Null for the root class, which is what ends the walk in IsChildOf.
	FFieldClass* SuperClass;
	FConstructFn ConstructFn;
};

// Declares the class plumbing of a field class; IMPLEMENT_FIELD in one .cpp defines it.
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags)                                             \
public:                                                                                              \
	typedef TSuperClass Super;                                                                       \
	typedef TClass ThisClass;                                                                        \
	static FFieldClass* StaticClass();                                                               \
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags); \
	inline static uint64 StaticClassCastFlags() { return uint64(TStaticFlags); }                     \
	FFieldClass* GetFieldClassInternal() const override { return StaticClass(); }

// Makes a field of class T; abstract field classes make none.
template <typename T>
FField* HostConstructField(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags)
{
	// This has to be decided at compile time: with an ordinary if, the new below would still be
	// compiled for an abstract T and fail.
	if constexpr (std::is_abstract<T>::value)
	{
		(void)InOwner, (void)InName, (void)InFlags;
		return nullptr;
	}
	else
	{
		return new T(InOwner, InName, InFlags);
	}
}

// The descriptor is a function-local static, built on the first StaticClass call. Its parent's
// StaticClass runs as a constructor argument, so parents are complete before their children,
// whatever order the .cpp files initialise in. A class whose Super is itself is the root and gets
// a null parent; calling its own StaticClass there would re-enter the unfinished initialisation.
#define IMPLEMENT_FIELD(TClass)                                                                                   \
	FFieldClass* TClass::StaticClass()                                                                            \
	{                                                                                                             \
		static FFieldClass StaticFieldClass(TEXT(#TClass),                                                        \
			std::is_same<TClass, TClass::Super>::value ? nullptr : TClass::Super::StaticClass(), &TClass::Construct); \
		return &StaticFieldClass;                                                                                 \
	}                                                                                                             \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags)            \
	{                                                                                                             \
		return HostConstructField<TClass>(InOwner, InName, InFlags);                                              \
	}

// The owner of a field: a UObject (a struct, class or function) or another field (the inner
// property of an array).
class COREUOBJECT_API FFieldVariant
{
public:
	// An empty variant is a null object, not a null field, as set by the member defaults below.
	FFieldVariant() = default;
	FFieldVariant(const FField* InField)
		: Field(const_cast<FField*>(InField))
		, bIsUObject(false)
	{
	}
	// Limited to UObject types because an unrestricted template would also win for pointers to
	// classes derived from FField, being a closer match than the conversion to const FField*. T
	// must be a complete type here.
	template <typename T, typename = typename std::enable_if<std::is_base_of<UObject, T>::value>::type>
	FFieldVariant(const T* InObject)
		: Object(const_cast<UObject*>(static_cast<const UObject*>(InObject)))
		, bIsUObject(true)
	{
	}
	// Without this overload a literal nullptr would pick the FField constructor and give a variant
	// of the field kind.
	FFieldVariant(TYPE_OF_NULLPTR) {}

	bool IsUObject() const { return bIsUObject; }
	bool IsValid() const { return bIsUObject ? Object != nullptr : Field != nullptr; }
	explicit operator bool() const { return IsValid(); }
	// The wrong kind gives null, so callers can test the result without asking IsUObject first.
	FField* ToField() const { return bIsUObject ? nullptr : Field; }
	UObject* ToUObject() const { return bIsUObject ? Object : nullptr; }
	FName GetFName() const;
	FString GetName() const { return GetFName().ToString(); }
	// The owner's owner.
	FFieldVariant GetOwnerVariant() const;
	bool operator==(const FFieldVariant& Other) const
	{
		// The kind is compared first, so only the active union member is read. A null field and a
		// null object differ, although IsValid is false for both.
		return bIsUObject == Other.bIsUObject && (bIsUObject ? Object == Other.Object : Field == Other.Field);
	}
	bool operator!=(const FFieldVariant& Other) const { return !(*this == Other); }

private:
	union
	{
		FField* Field;
		UObject* Object = nullptr;
	};
	// Tells which union member is live. The default must agree with Object being the member
	// initialised above.
	bool bIsUObject = true;
};

class COREUOBJECT_API FField
{
public:
	// The root names itself as Super; IMPLEMENT_FIELD recognises the end of the chain by this.
	typedef FField Super;
	typedef FField ThisClass;
	static FFieldClass* StaticClass();
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags);
	inline static uint64 StaticClassCastFlags() { return 0; }
	// The field class of the object (each DECLARE_FIELD overrides it).
	virtual FFieldClass* GetFieldClassInternal() const { return StaticClass(); }

	FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FField();
	// A copy would share the raw Next and MetaDataMap pointers with the original.
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	// Next field of the same owner.
	FField* Next = nullptr;
	FFieldVariant Owner;

	// Virtual, so it gives the most derived class, except during construction and destruction,
	// when it gives the class whose constructor or destructor is running.
	FFieldClass* GetClass() const { return GetFieldClassInternal(); }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	// "IntProperty /Script/VaroSystem.Pair:A"
	FString GetFullName() const;
	// "/Script/VaroSystem.Pair:A"
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// Owner path inside the package plus the name ("BaseSpawn:SpawnType").
	FString GetFullGroupName(bool bStartWithOuter) const;
	void Rename(const FName& NewName) { NamePrivate = NewName; }

	bool IsA(const FFieldClass* FieldClass) const { return GetClass()->IsChildOf(FieldClass); }
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	FFieldVariant GetOwnerVariant() const { return Owner; }
	UObject* GetOwnerUObject() const;
	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
	UField* GetOwnerUField() const;
	UPackage* GetOutermost() const;
	template <typename T>
	T* GetOwner() const;

	EObjectFlags GetFlags() const { return FlagsPrivate; }
	// Adds bits and leaves the others set: flags 4 with NewFlags 3 become 7.
	void SetFlags(EObjectFlags NewFlags) { FlagsPrivate = FlagsPrivate | NewFlags; }
	void ClearFlags(EObjectFlags NewFlags) { FlagsPrivate = FlagsPrivate & ~NewFlags; }
	// With flags 6 and a mask of 3, this is true (bit 2 is shared) while HasAllFlags is false. For
	// a zero mask the answers swap: false here, true there.
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) == FlagsToCheck; }

	// Fields owned by this one (the inner property of an array).
	virtual void GetInnerFields(TArray<FField*>& OutFields) { (void)OutFields; }
	virtual FField* GetInnerFieldByName(const FName& InName);

	// ---- metadata ----
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	// Only the pointer is tested, not the string it points to.
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	bool GetBoolMetaData(const TCHAR* Key) const;
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetINTMetaData(const TCHAR* Key) const;
	int32 GetINTMetaData(const FName& Key) const;
	int32 GetIntMetaData(const FName& Key) const { return GetINTMetaData(Key); }
	float GetFLOATMetaData(const TCHAR* Key) const;
	float GetFLOATMetaData(const FName& Key) const;
	UClass* GetClassMetaData(const TCHAR* Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, FString&& InValue);
	void RemoveMetaData(const TCHAR* Key);
	void RemoveMetaData(const FName& Key);
	// Every metadata pair, in the order they were set; null when there is none.
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }
	void AppendMetaData(const TMap<FName, FString>& MetaDataMapToAppend);
	void CopyMetaData(const FField* InSourceField);

	// DisplayName metadata, else FName::NameToDisplayString(name, is a bool property).
	FText GetDisplayNameText() const;
	// ToolTip metadata ("@see" shown as "See:"); with bShortTooltip, ShortToolTip first.
	FText GetToolTipText(bool bShortTooltip = false) const;

private:
	FName NamePrivate;
	EObjectFlags FlagsPrivate = RF_NoFlags;
	// Null means no metadata, so test it before use.
	TMap<FName, FString>* MetaDataMap = nullptr;
};

// ---- casts between field classes ----
template <typename FieldType>
FieldType* CastField(FField* Src)
{
	// Src is tested first because IsA makes a virtual call on it. The static_cast is valid only
	// because the class walk has already succeeded.
	return Src && Src->IsA<FieldType>() ? static_cast<FieldType*>(Src) : nullptr;
}
template <typename FieldType>
const FieldType* CastField(const FField* Src)
{
	return Src && Src->IsA<FieldType>() ? static_cast<const FieldType*>(Src) : nullptr;
}
template <typename FieldType>
FieldType* ExactCastField(FField* Src)
{
	// Accepts the exact class only; a subclass that CastField would accept gives null here.
	return Src && Src->GetClass() == FieldType::StaticClass() ? static_cast<FieldType*>(Src) : nullptr;
}
COREUOBJECT_API void HostCastFieldCheckedFailed(const FField* Src, const FFieldClass* Target);
template <typename FieldType>
FieldType* CastFieldChecked(FField* Src)
{
	FieldType* Result = CastField<FieldType>(Src);
	// A null Src also lands here, since CastField returns null for it as well as for a wrong
	// class.
	if (!Result)
	{
		HostCastFieldCheckedFailed(Src, FieldType::StaticClass());
	}
	return Result;
}
template <typename FieldType>
const FieldType* CastFieldChecked(const FField* Src)
{
	const FieldType* Result = CastField<FieldType>(Src);
	if (!Result)
	{
		HostCastFieldCheckedFailed(Src, FieldType::StaticClass());
	}
	return Result;
}
template <typename FieldType>
FieldType* CastFieldCheckedNullAllowed(FField* Src)
{
	// Null passes through without reaching the failure handler; a non-null field of the wrong
	// class still reaches it.
	return Src ? CastFieldChecked<FieldType>(Src) : nullptr;
}

template <typename T>
T* FField::GetOwner() const
{
	// T picks the branch at compile time. The other must be discarded, since a static_cast between
	// unrelated FField and UObject types would not compile.
	if constexpr (std::is_base_of<FField, T>::value)
	{
		// An owner that is a UObject becomes null in ToField, and CastField passes that null on.
		return CastField<T>(Owner.ToField());
	}
	else
	{
		UObject* OwnerObject = Owner.ToUObject();
		// Looks at the direct owner only. For the inner property of an array, that owner is the
		// array property, so asking for a UStruct gives null even if a struct owns the array.
		return OwnerObject && OwnerObject->IsA(T::StaticClass()) ? static_cast<T*>(OwnerObject) : nullptr;
	}
}
