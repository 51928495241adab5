/*
 * Implements the property types that handle a C++ value through its raw address: comparing,
 * copying, initializing, clearing and destroying it, and spelling its type. FProperty's value
 * methods look at the property flags first and otherwise hand over to the type's Internal
 * override, so the flags gathered during setup decide which path a value takes. Enum and array
 * properties are completed after construction by AddCppProperty, which gives them an inner
 * property to own. Structs leave the work on their values to the UScriptStruct, arrays to a table
 * of operations that FScriptArrayHelper uses as well.
 */
#include "UObject/UnrealType.h"

#include "UObject/Class.h"

#include "ContainerValueOps.h"

#include <cstdlib>

// =============================================================================================
// Field classes
// =============================================================================================
IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FEnumProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FArrayProperty)

namespace
{
	// Flags the type of a value implies (the engine computes these when a property is made, from
	// the C++ type; they are not part of the generated tables).
	constexpr EPropertyFlags PlainValueFlags =
		CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash;

	// Joins prefix and name, so a class named Actor with prefix A gives "AActor". A null class
	// falls back to "UObject", which keeps the type names built from it well formed.
	FString ClassCppName(const UClass* Class)
	{
		return Class ? FString(Class->GetPrefixCPP()) + Class->GetName() : FString(TEXT("UObject"));
	}
} // namespace

// =============================================================================================
// FProperty
// =============================================================================================
FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(InOwner, InName, InObjectFlags)
{
}

// Sets no ElementSize. Types whose size depends on something else (bool, enum, struct, array) fill
// it in from their own constructor or a later setup call.
FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags)
	: FField(InOwner, InName, InObjectFlags)
	, PropertyFlags(InFlags)
	, Offset_Internal(InOffset)
{
}

FString FProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	// Emptied so that a string reused by the caller does not carry over text from an earlier
	// property.
	ExtendedTypeText.Empty();
	return TEXT("PROPERTY");
}

// Requires the very same field class, not a related one. The overrides call this first, because
// that equality is what permits their static_cast of Other.
bool FProperty::SameType(const FProperty* Other) const
{
	return Other && GetClass() == Other->GetClass();
}

// ArrayDim is the length of a fixed C array: for int32 X[4] the valid indices are 0 to 3. The
// index is checked first, so when both arguments are bad the message is about the index.
void FProperty::ReportBadValueAddress(const void* ContainerPtr, int32 ArrayIndex) const
{
	checkf(ArrayIndex >= 0 && ArrayIndex < ArrayDim, TEXT("Element %d of %s, which has %d"), ArrayIndex, *GetName(), ArrayDim);
	checkf(ContainerPtr, TEXT("Value of %s asked for without a container"), *GetName());
	// Unreachable: one of the checks above failed.
	std::abort();
}

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	// A null B must stay null, as the Identical overrides give it a meaning of its own. Adding the
	// offset to it would yield a non-null address that points at no value.
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr,
		PortFlags);
}

// Copies one element of a fixed array, where CopyCompleteValue copies all ArrayDim of them.
void FProperty::CopySingleValue(void* Dest, void const* Src) const
{
	// Memcpy must not be given overlapping ranges, and copying a value onto itself has nothing to
	// do anyway.
	if (Dest == Src)
	{
		return;
	}
	// The flag alone selects the byte copy and bypasses the type's override, so it must be set
	// only where raw bytes are a full copy.
	if (HasAnyPropertyFlags(CPF_IsPlainOldData))
	{
		FMemory::Memcpy(Dest, Src, ElementSize);
	}
	else
	{
		CopyValuesInternal(Dest, Src, 1);
	}
}

void FProperty::CopyCompleteValue(void* Dest, void const* Src) const
{
	if (Dest == Src)
	{
		return;
	}
	if (HasAnyPropertyFlags(CPF_IsPlainOldData))
	{
		// Widened before the multiplication, so the product is not formed in 32 bits. For int32
		// X[4] this is 4 * 4 = 16 bytes.
		FMemory::Memcpy(Dest, Src, SIZE_T(ElementSize) * ArrayDim);
	}
	else
	{
		CopyValuesInternal(Dest, Src, ArrayDim);
	}
}

void FProperty::CopyCompleteValue_InContainer(void* Dest, void const* Src) const
{
	CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
}

void FProperty::InitializeValue(void* Dest) const
{
	// Always the C++ default constructor: the zero-constructor flag describes the type, it is not
	// a promise about this host's zero bytes.
	InitializeValueInternal(Dest);
}

void FProperty::InitializeValue_InContainer(void* Dest) const
{
	InitializeValue(ContainerPtrToValuePtr<void>(Dest));
}

// Types flagged as having no destructor never reach their override from here. Dest counts as raw
// memory afterwards and needs InitializeValue before it is used as a value again.
void FProperty::DestroyValue(void* Dest) const
{
	if (!HasAnyPropertyFlags(CPF_NoDestructor))
	{
		DestroyValueInternal(Dest);
	}
}

void FProperty::DestroyValue_InContainer(void* Dest) const
{
	DestroyValue(ContainerPtrToValuePtr<void>(Dest));
}

// The caller owns the result and must give it back through DestroyAndFreeValue of the same
// property, which knows how to destroy the value.
void* FProperty::AllocateAndInitializeValue() const
{
	// Size and alignment are raised to at least 1, so a property with no size yet still asks for a
	// real block.
	const SIZE_T Size = SIZE_T(FMath::Max(GetSize(), 1));
	void* Memory = FMemory::Malloc(Size, uint32(FMath::Max(GetMinAlignment(), 1)));
	// Zeroed first, so that the bytes a constructor leaves alone (padding, a bit field's
	// neighbours) compare and copy the same every time.
	FMemory::Memzero(Memory, Size);
	InitializeValue(Memory);
	return Memory;
}

void FProperty::DestroyAndFreeValue(void* InMemory) const
{
	if (InMemory)
	{
		// Destroyed before the block is freed, since the destructor still reads the value to
		// release what it holds.
		DestroyValue(InMemory);
		FMemory::Free(InMemory);
	}
}

// Resets one element and leaves it constructed, so it can be used straight away. InitializeValue
// and DestroyValue, by contrast, cover all ArrayDim elements in the overrides below.
void FProperty::ClearValue(void* Data) const
{
	ClearValueInternal(Data);
}

void FProperty::ClearValue_InContainer(void* Data, int32 ArrayIndex) const
{
	ClearValue(ContainerPtrToValuePtr<void>(Data, ArrayIndex));
}

// =============================================================================================
// C++ type names
// =============================================================================================
#define HOST_NUMERIC_CPP_TYPE(TClass, TName)                                     \
	FString TClass::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const \
	{                                                                            \
		(void)CPPExportFlags;                                                    \
		if (ExtendedTypeText)                                                    \
		{                                                                        \
			ExtendedTypeText->Empty();                                           \
		}                                                                        \
		return TEXT(TName);                                                      \
	}

// Strings, names and texts share this body with the numbers because their type is also one fixed
// word without template arguments.
HOST_NUMERIC_CPP_TYPE(FInt8Property, "int8")
HOST_NUMERIC_CPP_TYPE(FInt16Property, "int16")
HOST_NUMERIC_CPP_TYPE(FIntProperty, "int32")
HOST_NUMERIC_CPP_TYPE(FInt64Property, "int64")
HOST_NUMERIC_CPP_TYPE(FUInt16Property, "uint16")
HOST_NUMERIC_CPP_TYPE(FUInt32Property, "uint32")
HOST_NUMERIC_CPP_TYPE(FUInt64Property, "uint64")
HOST_NUMERIC_CPP_TYPE(FFloatProperty, "float")
HOST_NUMERIC_CPP_TYPE(FDoubleProperty, "double")
HOST_NUMERIC_CPP_TYPE(FStrProperty, "FString")
HOST_NUMERIC_CPP_TYPE(FNameProperty, "FName")
HOST_NUMERIC_CPP_TYPE(FTextProperty, "FText")

#undef HOST_NUMERIC_CPP_TYPE

// =============================================================================================
// FBoolProperty
// =============================================================================================
FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	// Starts out as a native one-byte bool. A bit field has to be described by a later SetBoolSize
	// call.
	SetBoolSize(1, true);
}

FBoolProperty::FBoolProperty(
	FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
{
	SetBoolSize(1, true);
}

// Size is the width in bytes of the storage unit, and BitMask marks the bit within that unit. Size
// 4 with mask 0x400 finds bit 10, which gives ByteOffset 1 (10 / 8) and ByteMask 4 (1 << 2), so
// later access touches just one byte of the unit.
void FBoolProperty::SetBoolSize(uint32 Size, bool bIsNativeBool, uint32 BitMask)
{
	check(Size == 1 || Size == 2 || Size == 4 || Size == 8);
	FieldSize = uint8(Size);
	ElementSize = int32(Size);
	// A zero mask is handled here too, because the search below would find no set bit to stop at.
	if (bIsNativeBool || BitMask == 0)
	{
		check(bIsNativeBool ? Size == 1 : true);
		// A native bool is read through the whole byte and written as 1.
		ByteOffset = 0;
		ByteMask = 1;
		// The bit-field branch cannot produce 0xFF, as its mask has a single bit set.
		FieldMask = 0xFF;
	}
	else
	{
		// The one set bit of the mask, as a byte within the unit (little-endian, as every target is).
		int32 Bit = 0;
		// Stops at the lowest set bit. The check below then makes sure it is the only one.
		while (((uint64(BitMask) >> Bit) & 1) == 0)
		{
			++Bit;
		}
		// Refuses masks with several bits and bits outside the unit: 0x3 leaves bit 1 over, and
		// 0x100 with Size 1 finds bit 8, which is not below 8.
		check((uint64(BitMask) & ~(uint64(1) << Bit)) == 0 && Bit < int32(Size) * 8);
		ByteOffset = uint8(Bit / 8);
		ByteMask = uint8(1u << (Bit % 8));
		FieldMask = ByteMask;
	}
	// A bit shares its byte with others: copying it as plain bytes would overwrite them.
	PropertyFlags |= CPF_NoDestructor | CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
	// The flag is written both ways because this can run more than once: the constructor sets it
	// for a native bool, and a later call for a bit field has to take it off again.
	if (IsNativeBool())
	{
		PropertyFlags |= CPF_IsPlainOldData;
	}
	else
	{
		PropertyFlags &= ~CPF_IsPlainOldData;
	}
}

FString FBoolProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	if (IsNativeBool())
	{
		return TEXT("bool");
	}
	// A bit field is named after its storage unit, so a 4-byte unit gives "uint32" and a 1-byte
	// unit takes the default.
	switch (FieldSize)
	{
	case 2:
		return TEXT("uint16");
	case 4:
		return TEXT("uint32");
	case 8:
		return TEXT("uint64");
	default:
		return TEXT("uint8");
	}
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// Compares the decoded values, not the raw bytes, so neighbouring bits in a shared byte play
	// no part. The optional read covers a null B, which Identical_InContainer can pass on.
	return GetPropertyValue(A) == GetOptionalPropertyValue(B);
}

// Goes through the getter and setter for each element, so that a bit field changes its own bit in
// Dest and leaves its neighbours alone.
void FBoolProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize,
			GetPropertyValue(static_cast<const uint8*>(Src) + Index * ElementSize));
	}
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	// A plain zero fill would also wipe other bit fields in the same byte that may have been set
	// already.
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue(static_cast<uint8*>(Dest) + Index * ElementSize, false);
	}
}

void FBoolProperty::ClearValueInternal(void* Data) const
{
	SetPropertyValue(Data, false);
}

FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	if (Enum)
	{
		// CppType is preferred when filled in, as the name to write in code can differ from the
		// enum's object name.
		const FString EnumType = Enum->CppType.IsEmpty() ? Enum->GetName() : Enum->CppType;
		// An enum class is written bare. The other forms are wrapped, so a plain enum EKind
		// becomes "TEnumAsByte<EKind>", which stores it in one byte.
		return Enum->GetCppForm() == UEnum::ECppForm::EnumClass ? EnumType
																 : FString::Printf(TEXT("TEnumAsByte<%s>"), *EnumType);
	}
	return TEXT("uint8");
}

// The enum is part of the type: a plain uint8 and a byte holding an enum do not match, although
// both are one byte.
bool FByteProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FByteProperty*>(Other)->Enum == Enum;
}

// =============================================================================================
// Value properties with their own comparison
// =============================================================================================
bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	// Case matters for saved text ("abc" and "ABC" are different values).
	return GetPropertyValue(A).Equals(GetOptionalPropertyValue(B), ESearchCase::CaseSensitive);
}

// Uses the equality of FName itself and builds no strings.
bool FNameProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	return GetPropertyValue(A) == GetOptionalPropertyValue(B);
}

bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	(void)PortFlags;
	const FText& ValueA = GetPropertyValue(A);
	// Held by value, because with a null B there may be no stored text to refer to.
	const FText ValueB = GetOptionalPropertyValue(B);
	// Only the resulting strings count, so two texts from different sources that read the same are
	// identical.
	return ValueA.ToString().Equals(ValueB.ToString(), ESearchCase::CaseSensitive);
}

// =============================================================================================
// FEnumProperty
// =============================================================================================
FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

// Leaves the property half built. Until AddCppProperty supplies the integer type, its alignment is
// reported as 1 and Identical returns false.
FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, UEnum* InEnum)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, Enum(InEnum)
{
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

// Takes ownership of Inner and deletes the one held before, so Inner must not be the property
// already held. Null drops the old one but leaves size and flags as they were.
void FEnumProperty::AddCppProperty(FNumericProperty* Inner)
{
	delete UnderlyingProp;
	UnderlyingProp = Inner;
	if (Inner)
	{
		ElementSize = Inner->ElementSize;
		// Only the flags that follow from the value's type are taken over. Flags about how the
		// inner property is used stay with it.
		PropertyFlags |= Inner->PropertyFlags & PlainValueFlags;
	}
}

int32 FEnumProperty::GetMinAlignment() const
{
	return UnderlyingProp ? UnderlyingProp->GetMinAlignment() : 1;
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	// Without an enum the underlying integer type is named, and with neither of the two, "uint8".
	if (!Enum)
	{
		return UnderlyingProp ? UnderlyingProp->GetCPPType() : FString(TEXT("uint8"));
	}
	return Enum->CppType.IsEmpty() ? Enum->GetName() : Enum->CppType;
}

FString FEnumProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	// The macro text only says that it is an enum, so the actual type travels in the extended
	// text.
	ExtendedTypeText = GetCPPType();
	return TEXT("ENUM");
}

bool FEnumProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FEnumProperty*>(Other)->Enum == Enum;
}

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// Compares as the underlying integer, and that property also deals with a null B. Without one,
	// the result is false even for a value compared with itself.
	return UnderlyingProp && UnderlyingProp->Identical(A, B, PortFlags);
}

void FEnumProperty::GetInnerFields(TArray<FField*>& OutFields)
{
	if (UnderlyingProp)
	{
		OutFields.Add(UnderlyingProp);
	}
}

// FProperty's copy methods come here only while CPF_IsPlainOldData is not set. The bytes are the
// whole value either way.
void FEnumProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	FMemory::Memcpy(Dest, Src, SIZE_T(ElementSize) * Count);
}

void FEnumProperty::InitializeValueInternal(void* Dest) const
{
	// Zero is written whether or not the enum has an entry with that value.
	FMemory::Memzero(Dest, SIZE_T(ElementSize) * ArrayDim);
}

void FEnumProperty::DestroyValueInternal(void* Dest) const
{
	(void)Dest;
}

void FEnumProperty::ClearValueInternal(void* Data) const
{
	FMemory::Memzero(Data, ElementSize);
}

// =============================================================================================
// Object references
// =============================================================================================
FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags,
	int32 InOffset, EPropertyFlags InFlags, UClass* InClass)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, PropertyClass(InClass)
{
}

// The classes must be equal: a reference to a derived class is a different type from a reference
// to its base.
bool FObjectPropertyBase::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FObjectPropertyBase*>(Other)->PropertyClass == PropertyClass;
}

FString FObjectPropertyBase::GetCPPMacroType(FString& ExtendedTypeText) const
{
	// The bare class name, for example "AActor", whereas FObjectProperty::GetCPPType returns
	// "AActor*".
	ExtendedTypeText = ClassCppName(PropertyClass);
	return TEXT("OBJECT");
}

FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return ClassCppName(PropertyClass) + TEXT("*");
}

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FObjectProperty(InOwner, InName, InObjectFlags)
{
}

// The value is itself a pointer to a class, so PropertyClass is fixed to UClass. InMetaClass is
// kept apart and says which classes the value is meant for.
FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, UClass* InMetaClass)
	: FObjectProperty(InOwner, InName, InObjectFlags, InOffset, InFlags, UClass::StaticClass())
	, MetaClass(InMetaClass)
{
}

FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	// The flag tells the wrapper from a raw pointer. With a null MetaClass the wrapper is written
	// as "TSubclassOf<UObject>".
	if (HasAnyPropertyFlags(CPF_UObjectWrapper))
	{
		return FString::Printf(TEXT("TSubclassOf<%s>"), *ClassCppName(MetaClass));
	}
	return TEXT("UClass*");
}

FString FClassProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = TEXT("UClass");
	return TEXT("OBJECT");
}

bool FClassProperty::SameType(const FProperty* Other) const
{
	// PropertyClass is UClass for class properties built with a meta class, so MetaClass is what
	// tells TSubclassOf<AActor> from TSubclassOf<APawn>.
	return FObjectPropertyBase::SameType(Other) && static_cast<const FClassProperty*>(Other)->MetaClass == MetaClass;
}

// =============================================================================================
// FStructProperty
// =============================================================================================
FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, Struct(InStruct)
{
	// Size and traits are read once, here, so the struct's own size and flags must be settled
	// before a property is made for it. Flags are only added, and those passed in InFlags stay.
	if (Struct)
	{
		ElementSize = Struct->GetStructureSize();
		if (Struct->StructFlags & STRUCT_ZeroConstructor)
		{
			PropertyFlags |= CPF_ZeroConstructor;
		}
		// From here on FProperty copies the struct as bytes and no longer calls CopyScriptStruct.
		if (Struct->StructFlags & STRUCT_IsPlainOldData)
		{
			PropertyFlags |= CPF_IsPlainOldData;
		}
		// Makes DestroyValue skip the struct altogether.
		if (Struct->StructFlags & STRUCT_NoDestructor)
		{
			PropertyFlags |= CPF_NoDestructor;
		}
		if (Struct->StructFlags & STRUCT_HasInstancedReference)
		{
			PropertyFlags |= CPF_ContainsInstancedReference;
		}
	}
}

int32 FStructProperty::GetMinAlignment() const
{
	return Struct ? Struct->GetMinAlignment() : 1;
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	(void)CPPExportFlags;
	if (ExtendedTypeText)
	{
		ExtendedTypeText->Empty();
	}
	return Struct ? Struct->GetStructCPPName() : FString(TEXT("FStruct"));
}

FString FStructProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText = GetCPPType();
	return TEXT("STRUCT");
}

bool FStructProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && static_cast<const FStructProperty*>(Other)->Struct == Struct;
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A null B is passed on for the struct to deal with. A property without a struct finds nothing
	// identical.
	return Struct && Struct->CompareScriptStruct(A, B, PortFlags);
}

// Needs a non-null Struct, as do the initialize, destroy and clear overrides below. The naming and
// comparing methods can do without one.
void FStructProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	Struct->CopyScriptStruct(Dest, Src, Count);
}

void FStructProperty::InitializeValueInternal(void* Dest) const
{
	Struct->InitializeStruct(Dest, ArrayDim);
}

void FStructProperty::DestroyValueInternal(void* Dest) const
{
	Struct->DestroyStruct(Dest, ArrayDim);
}

void FStructProperty::ClearValueInternal(void* Data) const
{
	// One element only, where initializing and destroying pass ArrayDim.
	Struct->ClearScriptStruct(Data, 1);
}

// =============================================================================================
// FArrayProperty
// =============================================================================================
FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
}

// The operations table stands for the concrete TArray type and supplies its size, alignment and
// typed operations. The element property comes later through AddCppProperty.
FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
	EPropertyFlags InFlags, const FScriptArrayOps* InArrayOps)
	: FProperty(InOwner, InName, InObjectFlags, InOffset, InFlags)
	, ArrayOps(InArrayOps)
{
	if (ArrayOps)
	{
		// The size of the TArray object itself, not of its elements. The element size is read from
		// Inner by FScriptArrayHelper.
		ElementSize = ArrayOps->Size;
	}
	// An empty TArray is all zero bytes.
	PropertyFlags |= CPF_ZeroConstructor;
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

// Takes ownership and deletes the previous element property, so the one already held must not be
// passed again. Unlike for an enum, the size stays as it is, since a TArray object is equally
// large whatever it holds.
void FArrayProperty::AddCppProperty(FProperty* Property)
{
	delete Inner;
	Inner = Property;
}

int32 FArrayProperty::GetMinAlignment() const
{
	return ArrayOps ? ArrayOps->Alignment : (int32)alignof(void*);
}

// The type comes back in two parts to be joined by the caller: "TArray" as the result and, for
// int32 elements, "<int32>" in ExtendedTypeText. Without that argument the element type is not
// worked out at all.
FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && Inner)
	{
		FString InnerExtendedText;
		// Asked for its own extended text too, so that an element type which is itself split in
		// two is put together again inside the brackets.
		const FString InnerTypeText = Inner->GetCPPType(&InnerExtendedText, CPPExportFlags);
		// "TArray<TSubclassOf<AActor> >": no ">>" in the written type.
		if ((!InnerExtendedText.IsEmpty() && InnerExtendedText.EndsWith(TEXT(">")))
			|| (InnerExtendedText.IsEmpty() && InnerTypeText.EndsWith(TEXT(">"))))
		{
			InnerExtendedText += TEXT(" ");
		}
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), *InnerTypeText, *InnerExtendedText);
	}
	return TEXT("TArray");
}

FString FArrayProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	// Here the extended text is the element type without brackets, and empty while there is no
	// element property.
	ExtendedTypeText = Inner ? Inner->GetCPPType() : FString();
	return TEXT("TARRAY");
}

bool FArrayProperty::SameType(const FProperty* Other) const
{
	if (!FProperty::SameType(Other))
	{
		return false;
	}
	const FArrayProperty* OtherArray = static_cast<const FArrayProperty*>(Other);
	// Element types are compared through their own SameType, so enums, classes and structs inside
	// arrays are told apart too. An array without an element property matches nothing.
	return Inner && OtherArray->Inner && Inner->SameType(OtherArray->Inner);
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	const int32 Num = HelperA.Num();
	// No second value stands for the default, and the default of an array is to be empty.
	if (!B)
	{
		return Num == 0;
	}
	FScriptArrayHelper HelperB(this, B);
	// Comparing counts first avoids work and keeps the loop within both arrays.
	if (Num != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < Num; ++Index)
	{
		// Order matters: [1, 2] and [2, 1] already differ at index 0. Inner is needed only once
		// there are elements to compare.
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

void FArrayProperty::GetInnerFields(TArray<FField*>& OutFields)
{
	if (Inner)
	{
		OutFields.Add(Inner);
	}
}

FField* FArrayProperty::GetInnerFieldByName(const FName& InName)
{
	// The element property is the only inner field, so any other name gives null.
	return Inner && Inner->GetFName() == InName ? Inner : nullptr;
}

void FArrayProperty::CopyValuesInternal(void* Dest, void const* Src, int32 Count) const
{
	// ElementSize is the step from one TArray to the next in a fixed array of arrays. The table
	// assigns each one, because copying the bytes would leave two arrays owning the same memory.
	ContainerValueOps::AssignEach(ArrayOps, Dest, Src, Count, ElementSize);
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	ContainerValueOps::ConstructEach(ArrayOps, Dest, ArrayDim, ElementSize);
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	ContainerValueOps::DestructEach(ArrayOps, Dest, ArrayDim, ElementSize);
}

void FArrayProperty::ClearValueInternal(void* Data) const
{
	// Empties a single array and asks for no spare room.
	ArrayOps->Empty(Data, 0);
}

// =============================================================================================
// FScriptArrayHelper
// =============================================================================================
FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: Property(InProperty)
	, Ops(InProperty->ArrayOps)
	, Array(const_cast<void*>(InArray))
	, ElementSize(InProperty->Inner ? InProperty->Inner->ElementSize : 0)
{
	// Each operation goes through this table, so a property without one is stopped at once. The
	// initializer above dropped const from the array so that Identical can read through a helper.
	// A helper made on a const array must not be used to change it.
	check(Ops);
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index)
{
	// Index 0 is also allowed on an empty array, so a caller can ask for the start of the storage
	// without testing the count. There is no element to read at that address.
	checkf(Index >= 0 && (Index < Num() || (Index == 0 && Num() == 0)), TEXT("Element %d of %s, which has %d"), Index,
		*Property->GetName(), Num());
	// The index is widened before multiplying. Element 3 of a 12-byte type lies 36 bytes in.
	return Ops->GetData(Array) + SIZE_T(Index) * ElementSize;
}

// Returns the index of the first new element: adding 2 to an array of 5 returns 5, and the new
// elements are 5 and 6.
int32 FScriptArrayHelper::AddValues(int32 Count)
{
	const int32 OldNum = Num();
	Ops->InsertDefaulted(Array, OldNum, Count);
	return OldNum;
}

// Growing an array can move its storage, so pointers taken from GetRawPtr earlier must be fetched
// again afterwards.
void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	Ops->InsertDefaulted(Array, Index, Count);
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	Ops->Remove(Array, Index, Count);
}

void FScriptArrayHelper::EmptyValues(int32 Slack)
{
	Ops->Empty(Array, Slack);
}

void FScriptArrayHelper::EmptyAndAddValues(int32 Count)
{
	// Passes Count as slack, so the room is asked for before the elements are added. No old value
	// survives, unlike with Resize.
	EmptyValues(Count);
	AddValues(Count);
}

// Keeps the leading elements. Going from 5 to 3 removes 2 from index 3 on, going from 3 to 5
// appends 2 defaults, and an equal count touches nothing.
void FScriptArrayHelper::Resize(int32 NewNum)
{
	const int32 OldNum = Num();
	if (NewNum > OldNum)
	{
		AddValues(NewNum - OldNum);
	}
	else if (NewNum < OldNum)
	{
		RemoveValues(NewNum, OldNum - NewNum);
	}
}

void FScriptArrayHelper::SwapValues(int32 A, int32 B)
{
	Ops->Swap(Array, A, B);
}

// Assigns first and empties the source afterwards, since the other order would lose the values.
// The other array must have the same type and must not be this one, or it would end up empty.
void FScriptArrayHelper::MoveAssign(void* InOtherArray)
{
	Ops->Assign(Array, InOtherArray);
	Ops->Empty(InOtherArray, 0);
}

// =============================================================================================
// FPropertyChangedEvent
// =============================================================================================
FPropertyChangedEvent::FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType,
	const TArray<const UObject*>& InTopLevelObjects)
	: Property(InProperty)
	, MemberProperty(InProperty)
	, ChangeType(InChangeType)
	, TopLevelObjects(InTopLevelObjects)
{
}

int32 FPropertyChangedEvent::GetArrayIndex(const FString& PropertyName) const
{
	// The index is that of the object being handled among those changed. When it has no entry, the
	// answer is INDEX_NONE, the same as for an unknown name.
	if (ArrayIndicesPerObject.IsValidIndex(ObjectIteratorIndex))
	{
		// Find returns a pointer, so a stored index of 0 is not mistaken for a missing entry.
		if (const int32* Index = ArrayIndicesPerObject[ObjectIteratorIndex].Find(PropertyName))
		{
			return *Index;
		}
	}
	return INDEX_NONE;
}

FName FPropertyChangedEvent::GetPropertyName() const
{
	// An event without a property gives the none name, so callers can compare the result without a
	// null test.
	return Property ? Property->GetFName() : FName();
}

// Equals GetPropertyName until someone sets MemberProperty, as the constructor stores the same
// property in both. They differ for a change inside a struct: for X within a Location member the
// names would be X and Location.
FName FPropertyChangedEvent::GetMemberPropertyName() const
{
	return MemberProperty ? MemberProperty->GetFName() : FName();
}
