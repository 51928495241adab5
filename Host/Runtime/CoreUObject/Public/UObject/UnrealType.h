// Properties: the reflected members of structs, classes and function parameter lists, the field
// iterators and the edit-change event.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Field.h"
#include "UObject/ObjectMacros.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/ScriptInterface.h"

#include <limits>
#include <new>
#include <type_traits>
#include <utility>

// Describes reflected members at run time, so that code holding only a void pointer can read,
// write, compare, copy and print a member by its type. FProperty keeps the offset, element size
// and flags and turns a container address into a value address; each kind then supplies the
// operations on the value found there. Kinds with a fixed C++ type get them from TProperty, while
// arrays, maps and sets go through a table of function pointers made for the exact container type.
// Container properties are completed after construction by AddCppProperty. TFieldIterator walks
// the field lists of a struct and its parents.
class FOutputDevice;
class UEnum;

// =============================================================================================
// FProperty
// =============================================================================================
class COREUOBJECT_API FProperty : public FField
{
	DECLARE_FIELD(FProperty, FField, 0)

public:
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);

	// Number of elements of a C array member (1 otherwise) and the byte size of one element.
	int32 ArrayDim = 1;
	// Stays 0 until the constructor of a kind, or a setup call, fills it in. GetSize and the
	// address arithmetic for C array members both depend on it, so a property is not usable before
	// it is set.
	int32 ElementSize = 0;
	// Holds the flags given at creation together with those derived from the value type, which
	// TProperty ORs in afterwards. The set therefore differs from what the creator passed.
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	FName RepNotifyFunc;
	// Chains built by UStruct::StaticLink.
	FProperty* PropertyLinkNext = nullptr;
	// These links are stored in the property itself, so a property can be in at most one chain of
	// each sort at a time and belongs to a single linked struct layout.
	FProperty* NextRef = nullptr;
	FProperty* DestructorLinkNext = nullptr;
	FProperty* PostConstructLinkNext = nullptr;

	// ---- layout ----
	int32 GetSize() const { return ArrayDim * ElementSize; }
	// The four getters return the same number, the byte distance from the start of the container
	// to the first element. The different names only show at the call site what the offset is
	// wanted for.
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForDebug() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	int32 GetOffset_ForGC() const { return Offset_Internal; }
	// Moves the property within its container. Every later ContainerPtrToValuePtr call uses the
	// new offset, so it must match the real layout before any value is touched.
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	// 1 means no alignment demand. Kinds with a larger requirement override it.
	virtual int32 GetMinAlignment() const { return 1; }

	// Takes the address of the object or struct that contains the member, not of the member
	// itself, and adds the offset. ValueType is an unchecked cast: the caller must name the type
	// that is really stored there, or void to pass the address on.
	template <typename ValueType>
	ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (ValueType*)ContainerVoidPtrToValuePtrInternal(ContainerPtr, ArrayIndex);
	}
	template <typename ValueType>
	ValueType const* ContainerPtrToValuePtr(void const* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// The const is cast away only to share the one address calculation, and the return type
		// puts it back, so a caller with a const container still gets a const value.
		return (ValueType const*)ContainerVoidPtrToValuePtrInternal((void*)ContainerPtr, ArrayIndex);
	}

	// ---- flags ----
	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (uint64(PropertyFlags) & FlagsToCheck) != 0; }
	// An empty mask makes this true, while HasAnyPropertyFlags is false for the same mask. Take
	// care when the mask is computed.
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (uint64(PropertyFlags) & FlagsToCheck) == FlagsToCheck; }
	EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	// Adds flags and leaves those already set alone; it does not replace the whole set. Use
	// ClearPropertyFlags to take flags away.
	void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	void ClearPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags &= ~NewFlags; }
	bool IsEditorOnlyProperty() const { return HasAnyPropertyFlags(CPF_EditorOnly); }

	// ---- C++ type ----
	// The type as C++ writes it: "int32", "FString", "FTransform", "UStaticMesh*",
	// "TSubclassOf<AActor>"; for a TArray "TArray" with "<Inner>" in ExtendedTypeText.
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	// The macro form: "PROPERTY", "TARRAY" (ExtendedTypeText = inner type), "STRUCT", "OBJECT", ...
	virtual FString GetCPPMacroType(FString& ExtendedTypeText) const;
	// True when Other is a property of the same kind and type.
	virtual bool SameType(const FProperty* Other) const;

	// ---- values (pointers to one element unless said otherwise) ----
	// Compares two values; B null compares with the type's default value.
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	// A and B are container addresses here, not value addresses as in Identical; ArrayIndex picks
	// the element of a C array member.
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;
	void CopySingleValue(void* Dest, void const* Src) const;
	// Copies all ArrayDim elements.
	void CopyCompleteValue(void* Dest, void const* Src) const;
	void CopyCompleteValue_InContainer(void* Dest, void const* Src) const;
	// Constructs all ArrayDim elements in place on raw memory.
	void InitializeValue(void* Dest) const;
	void InitializeValue_InContainer(void* Dest) const;
	// Destroys all ArrayDim elements.
	void DestroyValue(void* Dest) const;
	void DestroyValue_InContainer(void* Dest) const;
	// Memory of its own for all ArrayDim elements, constructed; DestroyAndFreeValue gives it back.
	void* AllocateAndInitializeValue() const;
	void DestroyAndFreeValue(void* InMemory) const;
	// Resets one element to the default value.
	void ClearValue(void* Data) const;
	void ClearValue_InContainer(void* Data, int32 ArrayIndex = 0) const;

	// ---- text (bodies in PropertyText.cpp) ----
	// Writes the value in the engine's text syntax. DefaultValue (may be null) lets structs write
	// only their members that differ.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const = 0;
	// Reads a value; returns the text after it, or null on failure (reported to ErrorText, the
	// value unchanged).
	const TCHAR* ImportText(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText = (FOutputDevice*)GWarn) const;
	// ExportTextItem unless the value equals Delta (false: nothing written).
	bool ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags,
		UObject* ExportRootScope = nullptr) const;
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	// False for properties text export leaves out under PortFlags (transient, deprecated, ...).
	bool ShouldPort(uint32 PortFlags = 0) const;

protected:
	// Each kind parses its own syntax here. The returned pointer is where the unread text begins,
	// which lets the reader of an enclosing value carry on from that point; null means failure.
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const = 0;
	// The four hooks cover different numbers of elements. Copy handles the Count it is given,
	// initialize and destroy handle all ArrayDim elements, and clear handles one. TProperty below
	// shows the pattern a new kind has to follow.
	virtual void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const = 0;
	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	virtual void ClearValueInternal(void* Data) const = 0;

	// Asked for every value read or written through a property: inline, with its checks.
	void* ContainerVoidPtrToValuePtrInternal(void* ContainerPtr, int32 ArrayIndex) const
	{
		// The index is checked against ArrayDim, so an ordinary member accepts only index 0. A
		// null container is refused as well, because adding an offset to null would give a small
		// address that no longer looks null.
		if (UNLIKELY(ArrayIndex < 0 || ArrayIndex >= ArrayDim || !ContainerPtr))
		{
			// This call does not return, so the address below is computed only from arguments that
			// passed the check.
			ReportBadValueAddress(ContainerPtr, ArrayIndex);
		}
		// For example, with an offset of 16 and an element size of 4, index 2 gives 16 + 4 * 2 =
		// 24 bytes from the start of the container.
		return static_cast<uint8*>(ContainerPtr) + Offset_Internal + ElementSize * ArrayIndex;
	}
	// Stops with the reason ContainerVoidPtrToValuePtrInternal was refused.
	[[noreturn]] void ReportBadValueAddress(const void* ContainerPtr, int32 ArrayIndex) const;

private:
	// Counted in bytes from the start of the container. The properties inside arrays, maps and
	// sets use 0, since they are handed the address of the element itself.
	int32 Offset_Internal = 0;
};

// Tells at compile time whether two const T values can be compared with ==. This general form
// answers no; the specialization below is chosen only when the expression compiles. Its cast to
// void makes the type equal the default second argument, without which the specialization would
// not match.
template <typename T, typename = void>
struct THostHasEquality : std::false_type
{
};
template <typename T>
struct THostHasEquality<T, decltype((void)(std::declval<const T&>() == std::declval<const T&>()))> : std::true_type
{
};

// The same detection for a GetTypeHash overload. For class types the overload is also found
// through the namespace of the type, but for built-in types it must be declared before this point,
// otherwise the answer is no.
template <typename T, typename = void>
struct THostHasTypeHash : std::false_type
{
};
template <typename T>
struct THostHasTypeHash<T, decltype((void)GetTypeHash(std::declval<const T&>()))> : std::true_type
{
};

// The property flags a C++ value type implies: computed when the property is made, never part of
// the generated tables (as in the engine).
template <typename T>
struct THostComputedPropertyFlags
{
	// Each line contributes one flag independently. An int32 gets CPF_IsPlainOldData and
	// CPF_NoDestructor from the compiler's traits. An FString is named explicitly for
	// CPF_ZeroConstructor, but gets neither of those two, because it owns memory that a byte copy
	// would share and that its destructor must free.
	static constexpr uint64 Value =
		((TIsZeroConstructType<T>::Value || std::is_same<T, FName>::value || std::is_same<T, FString>::value)
				? uint64(CPF_ZeroConstructor)
				: 0)
		| (std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value ? uint64(CPF_IsPlainOldData) : 0)
		| (std::is_trivially_destructible<T>::value ? uint64(CPF_NoDestructor) : 0)
		| (THostHasTypeHash<T>::value ? uint64(CPF_HasGetValueTypeHash) : 0);
};

// =============================================================================================
// TProperty: value handling of a property whose C++ type is TCppType.
// =============================================================================================
template <typename InTCppType, class TInPropertyBaseClass>
class TProperty : public TInPropertyBaseClass
{
public:
	// The type really stored in memory. Every static_cast in this class relies on the member
	// having exactly this type.
	typedef InTCppType TCppType;
	typedef TInPropertyBaseClass Super;

	// (Owner, Name, ObjectFlags) or (Owner, Name, ObjectFlags, Offset, PropertyFlags, kind arguments...).
	template <typename... TArgs>
	TProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, TArgs&&... Args)
		: Super(InOwner, InName, InObjectFlags, Forward<TArgs>(Args)...)
	{
		// Runs after the base constructor, so it replaces the 0 that FProperty starts with. The
		// this-> is required because the base class depends on a template parameter and its
		// members are not found otherwise.
		this->ElementSize = sizeof(TCppType);
		// ORed in, not assigned, so that flags passed through the constructor arguments survive.
		this->PropertyFlags |= EPropertyFlags(THostComputedPropertyFlags<TCppType>::Value);
	}

	int32 GetMinAlignment() const override { return alignof(TCppType); }

	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		(void)PortFlags;
		// The branch has to be resolved at compile time. With an ordinary if, the comparison would
		// also have to compile for types that have no operator==, and the property class could not
		// be made for them.
		if constexpr (THostHasEquality<TCppType>::value)
		{
			// A null B stands for the default value, so an int32 of 0 is identical to null and an
			// int32 of 5 is not.
			return GetPropertyValue(A) == (B ? GetPropertyValue(B) : GetDefaultPropertyValue());
		}
		else
		{
			(void)A;
			(void)B;
			return false; // kinds without operator== override Identical
		}
	}

	// ---- typed access ----
	static TCppType const* GetPropertyValuePtr(void const* A) { return static_cast<TCppType const*>(A); }
	// The static accessors take the address of the value itself and need no property object, since
	// the type alone tells them what to do. The _InContainer forms further down take the container
	// and add the offset and index first.
	static TCppType* GetPropertyValuePtr(void* A) { return static_cast<TCppType*>(A); }
	static TCppType const& GetPropertyValue(void const* A) { return *GetPropertyValuePtr(A); }
	// The parentheses value-initialize, so numbers become 0 and pointers null instead of being
	// left undefined.
	static TCppType GetDefaultPropertyValue() { return TCppType(); }
	static TCppType GetOptionalPropertyValue(void const* B) { return B ? GetPropertyValue(B) : GetDefaultPropertyValue(); }
	// Assigns to an existing value, so A must point at a constructed TCppType. Raw memory has to
	// go through InitializeValue first.
	static void SetPropertyValue(void* A, TCppType const& Value) { *GetPropertyValuePtr(A) = Value; }

	TCppType const* GetPropertyValuePtr_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		// The word template is needed because the base class is a template parameter; without it
		// the compiler would read the < as a comparison. Range and null checks happen inside
		// ContainerPtrToValuePtr.
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	// Returns a copy, which for strings and other owning types costs an allocation. Use
	// GetPropertyValuePtr_InContainer to look at the value in place.
	TCppType GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return *GetPropertyValuePtr_InContainer(A, ArrayIndex);
	}
	void SetPropertyValue_InContainer(void* A, TCppType const& Value, int32 ArrayIndex = 0) const
	{
		*GetPropertyValuePtr_InContainer(A, ArrayIndex) = Value;
	}

protected:
	// Copies by assignment, so that types which own memory release the old value and duplicate the
	// new one. Both Dest and Src must therefore hold Count constructed elements; a raw destination
	// would have its garbage treated as a live value.
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			GetPropertyValuePtr(Dest)[Index] = GetPropertyValuePtr(Src)[Index];
		}
	}
	// Dest is raw memory for ArrayDim elements. Calling this on live values would overwrite them
	// without running their destructors, so anything they own would be lost.
	void InitializeValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			// Stepping a TCppType pointer moves by sizeof(TCppType), the same stride as
			// ElementSize. The empty parentheses zero plain types such as int32.
			new (GetPropertyValuePtr(Dest) + Index) TCppType();
		}
	}
	// Ends the lifetime of all ArrayDim elements but does not free the memory they sit in. The
	// values must not be read again until they are initialized anew.
	void DestroyValueInternal(void* Dest) const override
	{
		for (int32 Index = 0; Index < this->ArrayDim; ++Index)
		{
			(GetPropertyValuePtr(Dest) + Index)->~TCppType();
		}
	}
	// Works on a single element and leaves it alive holding the default value, whereas
	// DestroyValueInternal covers the whole C array and leaves nothing usable behind.
	void ClearValueInternal(void* Data) const override { SetPropertyValue(Data, TCppType()); }
};

// =============================================================================================
// Numbers
// =============================================================================================
class COREUOBJECT_API FNumericProperty : public FProperty
{
	DECLARE_FIELD(FNumericProperty, FProperty, 0)

public:
	using FProperty::FProperty;

	// The defaults describe an integer kind; TProperty_Numeric overrides both from the actual C++
	// type.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	// Derived from GetIntPropertyEnum, so a kind that overrides that one function also answers
	// this correctly. FByteProperty does so.
	virtual bool IsEnum() const { return GetIntPropertyEnum() != nullptr; }
	// The enum a byte property holds (TEnumAsByte), else null.
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }

	// The two overloads differ only in signedness, so an argument of type int matches both equally
	// well and does not compile. Cast to int64 or uint64 at the call.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	// Parses decimal text into the value (integers truncate floating text).
	virtual void SetNumericPropertyValueFromString(void* Data, TCHAR const* Value) const = 0;
	virtual int64 GetSignedIntPropertyValue(void const* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(void const* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(void const* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(void const* Data) const = 0;
	virtual bool CanHoldValue(int64 Value) const = 0;
};

// Implements the number interface once for each C++ number type by casting to and from the widest
// type. It has no DECLARE_FIELD of its own, so at run time it is not a separate field class.
template <typename InTCppType>
class TProperty_Numeric : public TProperty<InTCppType, FNumericProperty>
{
public:
	typedef TProperty<InTCppType, FNumericProperty> Super;
	typedef InTCppType TCppType;
	using Super::Super;

	bool IsFloatingPoint() const override { return std::is_floating_point<TCppType>::value; }
	bool IsInteger() const override { return std::is_integral<TCppType>::value; }
	// Narrows without a range check: writing 300 to a uint8 stores 300 - 256 = 44. Ask
	// CanHoldValue first when the number may not fit.
	void SetIntPropertyValue(void* Data, uint64 Value) const override { *static_cast<TCppType*>(Data) = (TCppType)Value; }
	void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<TCppType*>(Data) = (TCppType)Value; }
	// An integer property drops the fraction toward zero, so 2.9 becomes 2 and -2.9 becomes -2.
	// The number must be within the range of the integer type, because C++ leaves the result of
	// the cast undefined otherwise.
	void SetFloatingPointPropertyValue(void* Data, double Value) const override
	{
		*static_cast<TCppType*>(Data) = (TCppType)Value;
	}
	void SetNumericPropertyValueFromString(void* Data, TCHAR const* Value) const override
	{
		// Each family has its own parser because no single one covers every value: signed 64-bit
		// parsing cannot represent the upper half of uint64, and going through double would lose
		// digits of large integers.
		if constexpr (std::is_floating_point<TCppType>::value)
		{
			*static_cast<TCppType*>(Data) = (TCppType)FCString::Atod(Value);
		}
		else if constexpr (std::is_signed<TCppType>::value)
		{
			*static_cast<TCppType*>(Data) = (TCppType)FCString::Atoi64(Value);
		}
		else
		{
			*static_cast<TCppType*>(Data) = (TCppType)FCString::Strtoui64(Value, nullptr, 10);
		}
	}
	// Works for any stored type: a float of 3.7 gives 3, and an unsigned 64-bit value above the
	// int64 maximum comes out negative. Use the unsigned getter for such properties.
	int64 GetSignedIntPropertyValue(void const* Data) const override { return (int64) * static_cast<const TCppType*>(Data); }
	// A negative stored integer wraps around, so an int8 of -1 gives 18446744073709551615. Use the
	// signed getter when the sign matters.
	uint64 GetUnsignedIntPropertyValue(void const* Data) const override
	{
		return (uint64) * static_cast<const TCppType*>(Data);
	}
	// A double has 53 bits of precision, so 64-bit integers beyond 2 to the power 53 may come back
	// rounded.
	double GetFloatingPointPropertyValue(void const* Data) const override
	{
		return (double)*static_cast<const TCppType*>(Data);
	}
	FString GetNumericPropertyValueToString(void const* Data) const override
	{
		const TCppType Value = *static_cast<const TCppType*>(Data);
		// The value is widened to one fixed type in each branch so that it matches the format.
		// Without the casts, a 64-bit format would be given a smaller argument for the narrow
		// types.
		if constexpr (std::is_floating_point<TCppType>::value)
		{
			// Six digits after the point: 0.5 becomes "0.500000", and 0.0000001 becomes
			// "0.000000". The text is therefore not an exact copy of the value.
			return FString::Printf(TEXT("%f"), (double)Value);
		}
		else if constexpr (std::is_signed<TCppType>::value)
		{
			return FString::Printf(TEXT("%lld"), (long long)Value);
		}
		else
		{
			return FString::Printf(TEXT("%llu"), (unsigned long long)Value);
		}
	}
	bool CanHoldValue(int64 Value) const override
	{
		// Floating types accept every int64 by range, though not always exactly: a float stores
		// 16777217 as 16777216.
		if constexpr (std::is_floating_point<TCppType>::value)
		{
			(void)Value;
			return true;
		}
		else if constexpr (std::is_signed<TCppType>::value)
		{
			// The limits are widened to int64, so the comparison itself cannot overflow. An int8
			// accepts -128 to 127 and refuses 128.
			return Value >= (int64)std::numeric_limits<TCppType>::min() && Value <= (int64)std::numeric_limits<TCppType>::max();
		}
		else
		{
			// The sign test must come first. Cast to uint64, -1 turns into the largest value there
			// is, which would pass the upper limit of a uint64 property. For uint64 every
			// non-negative argument fits.
			return Value >= 0 && (uint64)Value <= (uint64)std::numeric_limits<TCppType>::max();
		}
	}
};

// Declares one concrete class for each number type. Number handling comes from the template; only
// the C++ type name and the text functions are declared per class, and each needs its own body. A
// new number kind needs a line in the list below as well as those bodies.
#define HOST_DECLARE_NUMERIC_PROPERTY(TClass, TCpp)                                                               \
	class COREUOBJECT_API TClass : public TProperty_Numeric<TCpp>                                                 \
	{                                                                                                             \
		DECLARE_FIELD(TClass, TProperty_Numeric<TCpp>, 0)                                                         \
                                                                                                                  \
	public:                                                                                                       \
		using TProperty_Numeric<TCpp>::TProperty_Numeric;                                                         \
		FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;        \
		void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, \
			int32 PortFlags, UObject* ExportRootScope = nullptr) const override;                                 \
                                                                                                                  \
	protected:                                                                                                    \
		const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, \
			FOutputDevice* ErrorText) const override;                                                             \
	};

// uint8 is not in this list, because FByteProperty is written out by hand to carry its optional
// enum.
HOST_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
HOST_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
HOST_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
HOST_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
HOST_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
HOST_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
HOST_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
HOST_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
HOST_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

#undef HOST_DECLARE_NUMERIC_PROPERTY

// A byte; with Enum set, a TEnumAsByte<E> (text uses the enumerator names).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>, 0)

public:
	using TProperty_Numeric<uint8>::TProperty_Numeric;

	// Null for a plain number. The pointer is not owned, and setting it is what turns the property
	// into an enum, for both IsEnum and the text form.
	UEnum* Enum = nullptr;

	UEnum* GetIntPropertyEnum() const override { return Enum; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Declared here because two byte properties can share the C++ storage type and still differ in
	// their enum.
	bool SameType(const FProperty* Other) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
};

// =============================================================================================
// bool: a native bool (one byte, field mask 0xFF) or one bit of a bit-field (uint8 bX : 1, uint32 bY : 1)
// =============================================================================================
class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, 0)

public:
	// The type callers see. The storage may be a bit inside a larger unit, which is why this class
	// derives from FProperty directly: TProperty would read and write a whole bool at the address.
	typedef bool TCppType;

	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset, EPropertyFlags InFlags);

	// Size is the byte size of the storage unit (1 for bool and uint8, 4 for uint32). For a bit-field
	// BitMask is the bit within the unit; a native bool takes the whole byte.
	void SetBoolSize(uint32 Size, bool bIsNativeBool = false, uint32 BitMask = 0);

	// The storage unit decides: a bit in a uint32 needs 4-byte alignment even though only one byte
	// of the unit is ever touched.
	int32 GetMinAlignment() const override { return FieldSize; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

	// A bit-field uses a one-bit mask, which can never equal 0xFF, so the mask alone tells the two
	// forms apart.
	bool IsNativeBool() const { return FieldMask == 0xFF; }
	uint8 GetFieldSize() const { return FieldSize; }
	uint8 GetByteOffset() const { return ByteOffset; }
	uint8 GetByteMask() const { return ByteMask; }
	uint8 GetFieldMask() const { return FieldMask; }

	// Values, read and written through the mask: other bits of the byte are left alone. A points
	// at the storage unit (what ContainerPtrToValuePtr returns).
	bool GetPropertyValue(void const* A) const
	{
		// Picks the byte of the storage unit that holds the bit, then tests it. With the mask
		// 0x04, a byte of 0xF5 reads true and 0xF1 reads false. For a native bool the mask covers
		// the byte, so any nonzero value is true.
		return (static_cast<const uint8*>(A)[ByteOffset] & FieldMask) != 0;
	}
	void SetPropertyValue(void* A, bool Value) const
	{
		uint8& Byte = static_cast<uint8*>(A)[ByteOffset];
		// Clears the bits this property owns, then sets ByteMask for true. With both masks 0x04,
		// setting true on 0xF1 gives 0xF5, and setting false gives 0xF1 again. For a native bool
		// FieldMask clears the whole byte and the default ByteMask stores exactly 1, the only
		// nonzero pattern a C++ bool may hold.
		Byte = uint8((Byte & ~FieldMask) | (Value ? ByteMask : 0));
	}
	static bool GetDefaultPropertyValue() { return false; }
	bool GetOptionalPropertyValue(void const* B) const { return B ? GetPropertyValue(B) : false; }
	bool GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	// ContainerPtrToValuePtr yields the start of the storage unit; SetPropertyValue adds
	// ByteOffset itself, so callers must not add it.
	void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	// A bool owns nothing, and destroying one bit must not disturb its neighbours in the same
	// byte.
	void DestroyValueInternal(void* Dest) const override { (void)Dest; }
	void ClearValueInternal(void* Data) const override;

private:
	// These defaults describe a native bool in one byte. SetBoolSize has to be called to describe
	// a bit-field, and the four values must be changed together, since reading and writing combine
	// them.
	uint8 FieldSize = 1;
	uint8 ByteOffset = 0;
	uint8 ByteMask = 1;
	uint8 FieldMask = 0xFF;
};

// =============================================================================================
// enum class (a UEnum over an integer property)
// =============================================================================================
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, 0)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Neither constructor takes the integer property. It is handed over afterwards through
	// AddCppProperty, and the value cannot be reached until then, because its width is known only
	// from that property.
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UEnum* InEnum);
	~FEnumProperty() override;

	UEnum* GetEnum() const { return Enum; }
	// Only the pointer is kept. The enum belongs to the object system, unlike the underlying
	// property, which this property owns.
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }
	// The integer property that holds the value ("UnderlyingType"); owned by this property.
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	// Takes ownership.
	void AddCppProperty(FNumericProperty* Inner);

	int32 GetMinAlignment() const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	// The integer width is not enough to tell two enum properties apart, so the kind supplies its
	// own comparison.
	bool SameType(const FProperty* Other) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void GetInnerFields(TArray<FField*>& OutFields) override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void ClearValueInternal(void* Data) const override;

private:
	// Null until AddCppProperty is called. It decides how many bytes the value takes, while Enum
	// gives those numbers their names.
	FNumericProperty* UnderlyingProp = nullptr;
	UEnum* Enum = nullptr;
};

// =============================================================================================
// Strings, names and texts
// =============================================================================================
#define HOST_DECLARE_VALUE_PROPERTY(TClass, TCpp)                                                                 \
	class COREUOBJECT_API TClass : public TProperty<TCpp, FProperty>                                              \
	{                                                                                                             \
		DECLARE_FIELD(TClass, FProperty, 0)                                                                       \
                                                                                                                  \
	public:                                                                                                       \
		using TProperty<TCpp, FProperty>::TProperty;                                                              \
		FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;        \
		bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;                        \
		void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, \
			int32 PortFlags, UObject* ExportRootScope = nullptr) const override;                                 \
                                                                                                                  \
	protected:                                                                                                    \
		const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, \
			FOutputDevice* ErrorText) const override;                                                             \
	};

// These kinds take construction, copying and destruction from TProperty, so owned memory is
// handled by the C++ types themselves. Identical is overridden, which means the operator==
// comparison in TProperty is not the one called for them.
HOST_DECLARE_VALUE_PROPERTY(FStrProperty, FString)
HOST_DECLARE_VALUE_PROPERTY(FNameProperty, FName)
HOST_DECLARE_VALUE_PROPERTY(FTextProperty, FText)

#undef HOST_DECLARE_VALUE_PROPERTY

// =============================================================================================
// Object references
// =============================================================================================
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, 0)

public:
	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// InClass limits what may be referenced. The setters below store the pointer they are given
	// without comparing it with that class, so a caller that is unsure must check first.
	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UClass* InClass);

	// The class every referenced object must be a child of.
	UClass* PropertyClass = nullptr;

	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }
	bool SameType(const FProperty* Other) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;

	// The common way to read any reference kind. Hard, weak and soft references store different
	// types, and each override turns its own into a UObject pointer, so callers need not know
	// which they have. The result may be null.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex));
	}
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const
	{
		// Combines address and write: the container address is checked and turned into a value
		// address, then the override of the actual kind does the storing.
		SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value);
	}

	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	// The class an imported reference must have (PropertyClass; the meta class for class references).
	virtual bool AllowObjectTypeReference(UObject* Other, FOutputDevice* ErrorText) const;
};

// Places the typed value handling of TProperty on top of FObjectPropertyBase, so each reference
// kind only names its stored type. Like the other template layers it is not a field class of its
// own, which is why the kinds below give FObjectPropertyBase as parent in DECLARE_FIELD.
template <typename InTCppType>
class TFObjectPropertyBase : public TProperty<InTCppType, FObjectPropertyBase>
{
public:
	typedef TProperty<InTCppType, FObjectPropertyBase> Super;
	using Super::Super;
};

class COREUOBJECT_API FObjectProperty : public TFObjectPropertyBase<UObject*>
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, 0)

public:
	using TFObjectPropertyBase<UObject*>::TFObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override
	{
		// The slot is read as a plain UObject pointer whatever class the member was declared with;
		// PropertyClass holds the declared class.
		return *static_cast<UObject* const*>(PropertyValueAddress);
	}
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override
	{
		*static_cast<UObject**>(PropertyValueAddress) = Value;
	}
};

// A UClass* or TSubclassOf<T> (CPF_UObjectWrapper); MetaClass is the class every value must derive from.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, 0)

public:
	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Takes the meta class only. PropertyClass is the class of the referenced object, which is
	// itself a class object, while MetaClass restricts which classes may be stored.
	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UClass* InMetaClass);

	UClass* MetaClass = nullptr;

	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;

protected:
	// Narrows the check of the base: for a class reference it is the referenced class that has to
	// fit, not merely the type of the object.
	bool AllowObjectTypeReference(UObject* Other, FOutputDevice* ErrorText) const override;
};

// =============================================================================================
// Structs
// =============================================================================================
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, 0)

public:
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UScriptStruct* InStruct);

	// The C++ type is not known here, so this pointer stands in for it. The property derives from
	// FProperty without TProperty and declares every value operation itself. Not owned.
	UScriptStruct* Struct = nullptr;

	int32 GetMinAlignment() const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void ClearValueInternal(void* Data) const override;
};

// =============================================================================================
// TArray
// =============================================================================================

// What an array property needs to know about its TArray<T>: the object system reaches the
// elements through these, whatever the container's layout.
struct FScriptArrayOps
{
	// All functions take the address of the TArray itself, not of its elements, and do not check
	// its type. The table must have been made for the element type that is really stored.
	int32 (*Num)(const void* Array);
	uint8* (*GetData)(void* Array);
	// Inserts Count default-constructed elements at Index.
	void (*InsertDefaulted)(void* Array, int32 Index, int32 Count);
	// Has the same signature as InsertDefaulted and Swap, so a table filled in the wrong order
	// would still compile.
	void (*Remove)(void* Array, int32 Index, int32 Count);
	void (*Empty)(void* Array, int32 Slack);
	void (*Swap)(void* Array, int32 A, int32 B);
	// Whole-container operations.
	void (*Construct)(void* Array);
	void (*Destruct)(void* Array);
	void (*Assign)(void* Dest, const void* Src);
	// Size and alignment of the TArray object itself, not of an element. The element size comes
	// from the element property.
	int32 Size;
	int32 Alignment;
};

// The typed side of the table: each function casts the void pointer back to TArray<ElementType>
// and calls the normal member. Constructors, destructors and assignment of the elements therefore
// run as they would in ordinary code.
template <typename ElementType>
struct TScriptArrayOps
{
	using ArrayType = TArray<ElementType>;
	static int32 Num(const void* Array) { return static_cast<const ArrayType*>(Array)->Num(); }
	static uint8* GetData(void* Array) { return reinterpret_cast<uint8*>(static_cast<ArrayType*>(Array)->GetData()); }
	static void InsertDefaulted(void* Array, int32 Index, int32 Count)
	{
		static_cast<ArrayType*>(Array)->InsertDefaulted(Index, Count);
	}
	static void Remove(void* Array, int32 Index, int32 Count) { static_cast<ArrayType*>(Array)->RemoveAt(Index, Count); }
	static void Empty(void* Array, int32 Slack) { static_cast<ArrayType*>(Array)->Empty(Slack); }
	static void Swap(void* Array, int32 A, int32 B) { static_cast<ArrayType*>(Array)->Swap(A, B); }
	// Expects raw memory of at least Size bytes with the right alignment. Each Construct needs a
	// matching Destruct, or the element buffer is leaked.
	static void Construct(void* Array) { new (Array) ArrayType(); }
	static void Destruct(void* Array) { static_cast<ArrayType*>(Array)->~ArrayType(); }
	// Dest must already be a constructed array; its former elements are released by the
	// assignment.
	static void Assign(void* Dest, const void* Src)
	{
		*static_cast<ArrayType*>(Dest) = *static_cast<const ArrayType*>(Src);
	}
	static const FScriptArrayOps* Get()
	{
		// One table per element type, built on the first call and kept until the program ends, so
		// properties can hold the pointer without owning it. The entries are matched to the fields
		// of FScriptArrayOps by position alone: keep both lists in the same order.
		static const FScriptArrayOps Ops = { &Num, &GetData, &InsertDefaulted, &Remove, &Empty, &Swap, &Construct,
			&Destruct, &Assign, (int32)sizeof(ArrayType), (int32)alignof(ArrayType) };
		return &Ops;
	}
};

class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, 0)

public:
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Takes the operations table but not the element property, which follows through
	// AddCppProperty. The array can be handled as a whole through the table alone, but anything
	// that looks inside an element needs Inner too.
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, const FScriptArrayOps* InArrayOps);
	~FArrayProperty() override;

	// The element property (named as the array, offset 0); owned by this property.
	FProperty* Inner = nullptr;
	// Not owned; it points at the static table of the element type. Inner and this table must
	// describe the same type, since one is used to interpret the elements and the other to move
	// them.
	const FScriptArrayOps* ArrayOps = nullptr;

	// Takes ownership of the element property.
	void AddCppProperty(FProperty* Property);

	int32 GetMinAlignment() const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;
	// Two arrays have to be compared element by element through Inner, as the operations table has
	// no comparison.
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void GetInnerFields(TArray<FField*>& OutFields) override;
	FField* GetInnerFieldByName(const FName& InName) override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void ClearValueInternal(void* Data) const override;
};

// Element access to one array value through its property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// Accepts a const address for convenience, but the helper can change the array all the same.
	// Only pass memory that may really be written if a modifying method is going to be called.
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const { return Ops->Num(Array); }
	// Num is asked each time, so the answer stays right after elements are added or removed.
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	// Pointer to element Index (Index may equal Num() for an empty array: the data start).
	uint8* GetRawPtr(int32 Index = 0);
	// Shares the body of the other overload and only adds const to the result. Either pointer
	// becomes invalid when the array reallocates, so fetch it again after adding elements.
	const uint8* GetRawPtr(int32 Index = 0) const { return const_cast<FScriptArrayHelper*>(this)->GetRawPtr(Index); }
	int32 GetElementSize() const { return ElementSize; }

	// New elements are default-constructed. Add* return the index of the first new element.
	int32 AddValue() { return AddValues(1); }
	int32 AddValues(int32 Count);
	// The element is constructed here too, because the call goes through AddValues. Assign to it;
	// do not construct a second value on top of it.
	int32 AddUninitializedValue() { return AddValues(1); }
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	void EmptyAndAddValues(int32 Count);
	void Resize(int32 NewNum);
	void SwapValues(int32 A, int32 B);
	void MoveAssign(void* InOtherArray);

private:
	// The helper owns neither the property nor the array and only keeps their addresses. Both must
	// outlive it, and the array must not be moved in the meantime.
	const FArrayProperty* Property;
	const FScriptArrayOps* Ops;
	void* Array;
	int32 ElementSize;
};

// Starts from the containing object instead of the array itself. FixedArrayIndex selects an
// element of a C array of TArrays, not an element within the array; outside ArrayDim the address
// check stops the program.
class COREUOBJECT_API FScriptArrayHelper_InContainer : public FScriptArrayHelper
{
public:
	FScriptArrayHelper_InContainer(const FArrayProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptArrayHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// =============================================================================================
// TMap and TSet
// =============================================================================================

// What a map property needs to know about its TMap<K, V>. Pairs are reached by index: indices run
// to GetMaxIndex(), and holes (removed pairs) are not valid, as in the engine's sparse storage.
struct FScriptMapOps
{
	// The number of pairs, which is smaller than GetMaxIndex when there are holes. After adding
	// three pairs and removing the middle one, Num is 2 and GetMaxIndex is 3, and index 1 is not
	// valid. Loops must run to GetMaxIndex and test IsValidIndex.
	int32 (*Num)(const void* Map);
	int32 (*GetMaxIndex)(const void* Map);
	bool (*IsValidIndex)(const void* Map, int32 Index);
	// The pointer allows writing, but a key must not be changed so that its hash or equality
	// differs: the pair would stay filed under the old hash and lookups would miss it.
	uint8* (*GetKeyPtr)(void* Map, int32 Index);
	uint8* (*GetValuePtr)(void* Map, int32 Index);
	// INDEX_NONE when the key is not there.
	int32 (*FindIndex)(const void* Map, const void* Key);
	// Adds the key with a default-constructed value (or finds it); returns its index.
	int32 (*AddKey)(void* Map, const void* Key);
	// Leaves a hole at Index and does not move other pairs, so indices obtained earlier for other
	// pairs remain usable.
	void (*RemoveAt)(void* Map, int32 Index);
	void (*Empty)(void* Map);
	void (*Construct)(void* Map);
	void (*Destruct)(void* Map);
	void (*Assign)(void* Dest, const void* Src);
	int32 Size;
	int32 Alignment;
};

// The one place that reaches into the pair storage of a TMap. The operations below go through it
// whenever they need an index, because the map's own interface works with keys.
template <typename MapType>
struct TScriptMapPairs
{
	static auto& Get(MapType& Map) { return Map.Pairs; }
	static const auto& Get(const MapType& Map) { return Map.Pairs; }
};

template <typename KeyType, typename ValueType>
struct TScriptMapOps
{
	using MapType = TMap<KeyType, ValueType>;
	using FPairs = TScriptMapPairs<MapType>;
	// The casts are unchecked, so the address must be that of a TMap with exactly these key and
	// value types.
	static MapType& AsMap(void* Map) { return *static_cast<MapType*>(Map); }
	static const MapType& AsMap(const void* Map) { return *static_cast<const MapType*>(Map); }
	static int32 Num(const void* Map) { return AsMap(Map).Num(); }
	static int32 GetMaxIndex(const void* Map) { return FPairs::Get(AsMap(Map)).GetMaxIndex(); }
	static bool IsValidIndex(const void* Map, int32 Index)
	{
		return FPairs::Get(AsMap(Map)).IsValidId(FSetElementId::FromInteger(Index));
	}
	static uint8* GetKeyPtr(void* Map, int32 Index)
	{
		return reinterpret_cast<uint8*>(&FPairs::Get(AsMap(Map))[FSetElementId::FromInteger(Index)].Key);
	}
	static uint8* GetValuePtr(void* Map, int32 Index)
	{
		return reinterpret_cast<uint8*>(&FPairs::Get(AsMap(Map))[FSetElementId::FromInteger(Index)].Value);
	}
	static int32 FindIndex(const void* Map, const void* Key)
	{
		// A failed search gives an invalid element id, whose integer form is INDEX_NONE; AddKey
		// below relies on that.
		return FPairs::Get(AsMap(Map)).FindId(*static_cast<const KeyType*>(Key)).AsInteger();
	}
	static int32 AddKey(void* Map, const void* Key)
	{
		// Looks first, so that an existing pair is returned with its value untouched. Calling Add
		// straight away would give the key a default value in place of the one it has.
		const int32 Existing = FindIndex(Map, Key);
		if (Existing != INDEX_NONE)
		{
			return Existing;
		}
		AsMap(Map).Add(*static_cast<const KeyType*>(Key));
		// Searches again because the caller needs an index, and the index is only known once the
		// pair has been stored.
		return FindIndex(Map, Key);
	}
	static void RemoveAt(void* Map, int32 Index) { FPairs::Get(AsMap(Map)).Remove(FSetElementId::FromInteger(Index)); }
	static void Empty(void* Map) { AsMap(Map).Empty(); }
	static void Construct(void* Map) { new (Map) MapType(); }
	static void Destruct(void* Map) { AsMap(Map).~MapType(); }
	static void Assign(void* Dest, const void* Src) { AsMap(Dest) = AsMap(Src); }
	static const FScriptMapOps* Get()
	{
		// One shared table per key and value type, alive until the program ends. Entries are
		// positional, and several neighbours have the same signature, such as GetKeyPtr and
		// GetValuePtr or Construct and Destruct, so a swap would compile and fail only at run
		// time.
		static const FScriptMapOps Ops = { &Num, &GetMaxIndex, &IsValidIndex, &GetKeyPtr, &GetValuePtr, &FindIndex, &AddKey,
			&RemoveAt, &Empty, &Construct, &Destruct, &Assign, (int32)sizeof(MapType), (int32)alignof(MapType) };
		return &Ops;
	}
};

// Describes a TMap member by combining two inner properties, which know what a key and a value
// are, with a table that knows how the pairs are stored. It is complete only after AddCppProperty
// has been called twice, in the order key, then value.
class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, 0)

public:
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, const FScriptMapOps* InMapOps);
	~FMapProperty() override;

	// Owned by this property, each at offset 0 of its own value.
	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	// Not owned. It has to be made for the same key and value types that KeyProp and ValueProp
	// describe.
	const FScriptMapOps* MapOps = nullptr;

	// Takes ownership: the first call sets the key property, the second the value property.
	void AddCppProperty(FProperty* Property);

	int32 GetMinAlignment() const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;
	// Equal maps may hold their pairs at different indices, so index by index comparison does not
	// decide equality.
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void GetInnerFields(TArray<FField*>& OutFields) override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void ClearValueInternal(void* Data) const override;
};

// Pair access to one map value through its property.
class COREUOBJECT_API FScriptMapHelper
{
public:
	// Keeps the address without owning the map. The methods are const because the helper itself
	// does not change, yet several of them modify the map, even when InMap was passed as const.
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap);

	int32 Num() const { return Ops->Num(Map); }
	// The upper limit for loops over the pairs. Num is only a count and would end the loop too
	// early when there are holes.
	int32 GetMaxIndex() const { return Ops->GetMaxIndex(Map); }
	bool IsValidIndex(int32 Index) const { return Ops->IsValidIndex(Map, Index); }
	// Index must be one for which IsValidIndex is true. The pointer is good only until the map is
	// next changed, since adding a pair may move the storage.
	uint8* GetKeyPtr(int32 Index) const;
	uint8* GetValuePtr(int32 Index) const;
	FProperty* GetKeyProperty() const { return KeyProp; }
	FProperty* GetValueProperty() const { return ValueProp; }

	// The index of the pair with the key, or INDEX_NONE.
	int32 FindMapIndexWithKey(const void* KeyPtr) const { return Ops->FindIndex(Map, KeyPtr); }
	// The value of the key, or null.
	uint8* FindValueFromHash(const void* KeyPtr) const;
	// Adds the key with a default value, or finds it; returns the value.
	uint8* FindOrAdd(const void* KeyPtr) const { return GetValuePtr(Ops->AddKey(Map, KeyPtr)); }
	// Sets the key's value (adding the key when it is new).
	void AddPair(const void* KeyPtr, const void* ValuePtr) const;
	bool RemovePair(const void* KeyPtr) const;
	void RemoveAt(int32 Index, int32 Count = 1) const;
	// Removes every pair, so all indices and pointers taken from this map before the call are
	// void.
	void EmptyValues() const { Ops->Empty(Map); }

private:
	FProperty* KeyProp;
	FProperty* ValueProp;
	const FScriptMapOps* Ops;
	void* Map;
};

// Takes the containing object and finds the map through the property's offset. FixedArrayIndex
// matters only for a C array of maps and is 0 otherwise.
class COREUOBJECT_API FScriptMapHelper_InContainer : public FScriptMapHelper
{
public:
	FScriptMapHelper_InContainer(const FMapProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptMapHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// What a set property needs to know about its TSet<T>.
struct FScriptSetOps
{
	// Counts elements, not slots. As with maps, a set can have holes, so a loop runs to
	// GetMaxIndex and skips indices that are not valid.
	int32 (*Num)(const void* Set);
	int32 (*GetMaxIndex)(const void* Set);
	bool (*IsValidIndex)(const void* Set, int32 Index);
	// Gives write access, but changing an element's hash or equality in place would make it
	// impossible to find. Remove it and add the new value instead.
	uint8* (*GetElementPtr)(void* Set, int32 Index);
	// INDEX_NONE when no equal element is there.
	int32 (*FindIndex)(const void* Set, const void* Element);
	// Adds a copy of the element (or finds it); returns its index.
	int32 (*Add)(void* Set, const void* Element);
	void (*RemoveAt)(void* Set, int32 Index);
	void (*Empty)(void* Set);
	void (*Construct)(void* Set);
	void (*Destruct)(void* Set);
	void (*Assign)(void* Dest, const void* Src);
	int32 Size;
	int32 Alignment;
};

// Casts the void pointer back to TSet<ElementType> and calls the set's own members. Unlike the map
// version it needs no access to inner storage, because a TSet offers element ids itself.
template <typename ElementType>
struct TScriptSetOps
{
	using SetType = TSet<ElementType>;
	static SetType& AsSet(void* Set) { return *static_cast<SetType*>(Set); }
	static const SetType& AsSet(const void* Set) { return *static_cast<const SetType*>(Set); }
	static int32 Num(const void* Set) { return AsSet(Set).Num(); }
	static int32 GetMaxIndex(const void* Set) { return AsSet(Set).GetMaxIndex(); }
	static bool IsValidIndex(const void* Set, int32 Index) { return AsSet(Set).IsValidId(FSetElementId::FromInteger(Index)); }
	static uint8* GetElementPtr(void* Set, int32 Index)
	{
		return reinterpret_cast<uint8*>(&AsSet(Set)[FSetElementId::FromInteger(Index)]);
	}
	static int32 FindIndex(const void* Set, const void* Element)
	{
		return AsSet(Set).FindId(*static_cast<const ElementType*>(Element)).AsInteger();
	}
	static int32 Add(void* Set, const void* Element)
	{
		// An equal element already there is kept and its index returned, so nothing is replaced.
		// Only a new element is copied in, and in that case the set's Add hands back the id
		// directly, without a second search.
		const int32 Existing = FindIndex(Set, Element);
		return Existing != INDEX_NONE ? Existing : AsSet(Set).Add(*static_cast<const ElementType*>(Element)).AsInteger();
	}
	static void RemoveAt(void* Set, int32 Index) { AsSet(Set).Remove(FSetElementId::FromInteger(Index)); }
	static void Empty(void* Set) { AsSet(Set).Empty(); }
	static void Construct(void* Set) { new (Set) SetType(); }
	static void Destruct(void* Set) { AsSet(Set).~SetType(); }
	static void Assign(void* Dest, const void* Src) { AsSet(Dest) = AsSet(Src); }
	static const FScriptSetOps* Get()
	{
		// Built once per element type and shared by every property using it. The order has to
		// follow the fields of FScriptSetOps, because the compiler can only notice a mix-up
		// between entries with different signatures.
		static const FScriptSetOps Ops = { &Num, &GetMaxIndex, &IsValidIndex, &GetElementPtr, &FindIndex, &Add, &RemoveAt,
			&Empty, &Construct, &Destruct, &Assign, (int32)sizeof(SetType), (int32)alignof(SetType) };
		return &Ops;
	}
};

// Describes a TSet member: ElementProp tells what an element is, and SetOps how the set stores it.
// Whole-set operations can use the table, while text and nested fields need the element property.
class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, 0)

public:
	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, const FScriptSetOps* InSetOps);
	~FSetProperty() override;

	// Owned by this property, at offset 0 of its own value.
	FProperty* ElementProp = nullptr;
	// Not owned; it must have been made for the element type that ElementProp describes.
	const FScriptSetOps* SetOps = nullptr;

	// Hands over the element property. One call completes a set, where a map needs two.
	void AddCppProperty(FProperty* Property);

	int32 GetMinAlignment() const override;
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void GetInnerFields(TArray<FField*>& OutFields) override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	void CopyValuesInternal(void* Dest, void const* Src, int32 Count) const override;
	void InitializeValueInternal(void* Dest) const override;
	void DestroyValueInternal(void* Dest) const override;
	void ClearValueInternal(void* Data) const override;
};

// Index-based access to one set value, for code that does not know the element type. It stores
// only addresses, so the set and its property must outlive it, and its const methods still modify
// the set.
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet);

	int32 Num() const { return Ops->Num(Set); }
	int32 GetMaxIndex() const { return Ops->GetMaxIndex(Set); }
	bool IsValidIndex(int32 Index) const { return Ops->IsValidIndex(Set, Index); }
	// Valid only for an index that passes IsValidIndex, and only until the set is next changed.
	uint8* GetElementPtr(int32 Index) const;
	FProperty* GetElementProperty() const { return ElementProp; }
	int32 FindElementIndex(const void* ElementToFind) const { return Ops->FindIndex(Set, ElementToFind); }
	// Adds a copy of the element unless an equal one is there.
	void AddElement(const void* ElementToAdd) const { Ops->Add(Set, ElementToAdd); }
	bool RemoveElement(const void* ElementToRemove) const;
	void RemoveAt(int32 Index, int32 Count = 1) const;
	void EmptyElements() const { Ops->Empty(Set); }

private:
	FProperty* ElementProp;
	const FScriptSetOps* Ops;
	void* Set;
};

// Finds the set inside its containing object first; the offset, null and range checks are those of
// ContainerPtrToValuePtr.
class COREUOBJECT_API FScriptSetHelper_InContainer : public FScriptSetHelper
{
public:
	FScriptSetHelper_InContainer(const FSetProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptSetHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// =============================================================================================
// Weak object references (TWeakObjectPtr<T>): the text of a hard reference
// =============================================================================================
class COREUOBJECT_API FWeakObjectProperty : public TFObjectPropertyBase<FWeakObjectPtr>
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, 0)

public:
	using TFObjectPropertyBase<FWeakObjectPtr>::TFObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override
	{
		// Resolves the weak pointer on every call. The result is null once the object is gone, so
		// it has to be tested even if an earlier call returned an object.
		return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get();
	}
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override
	{
		*static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value;
	}
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override
	{
		(void)PortFlags;
		// Compares the objects the references resolve to, not the stored contents. A reference
		// whose object no longer exists therefore equals null, and also equals another such
		// reference that once pointed elsewhere.
		return GetObjectPropertyValue(A) == (B ? GetObjectPropertyValue(B) : nullptr);
	}
};

// =============================================================================================
// Soft references (TSoftObjectPtr<T>, TSoftClassPtr<T>): a path, written bare
// =============================================================================================
class COREUOBJECT_API FSoftObjectProperty : public TFObjectPropertyBase<FSoftObjectPtr>
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, 0)

public:
	using TFObjectPropertyBase<FSoftObjectPtr>::TFObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	// The object at the path, if it exists.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override
	{
		return static_cast<const FSoftObjectPtr*>(PropertyValueAddress)->Get();
	}
	// Stores the reference through assignment from the object, so afterwards the property holds
	// that object's path and not a hard pointer.
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override
	{
		*static_cast<FSoftObjectPtr*>(PropertyValueAddress) = Value;
	}
	// Equal paths (whether the objects exist or not).
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// Declared again because the stored path is what has to be written. Going through
	// GetObjectPropertyValue would lose references whose object does not exist at the moment.
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
	// Whether an existing object at an imported path fits (a class deriving from MetaClass for
	// FSoftClassProperty).
	virtual bool AllowsObjectAtPath(const UObject* Object) const;
};

// Stored and compared exactly like a soft object reference; what changes is the C++ type name and
// the rule for which object may be found at the path.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, 0)

public:
	using FSoftObjectProperty::FSoftObjectProperty;

	// Null until SetMetaClass is called, as the inherited constructors have no argument for it.
	// Not owned.
	UClass* MetaClass = nullptr;

	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;

protected:
	bool AllowsObjectAtPath(const UObject* Object) const override;
};

// =============================================================================================
// Interface references (TScriptInterface<IName>): the text of the object reference
// =============================================================================================
class COREUOBJECT_API FInterfaceProperty : public TProperty<FScriptInterface, FProperty>
{
	DECLARE_FIELD(FInterfaceProperty, FProperty, 0)

public:
	// Names the direct C++ base, which is not the parent given to DECLARE_FIELD: for the field
	// class system the parent is FProperty.
	typedef TProperty<FScriptInterface, FProperty> TInterfaceBase;
	FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UClass* InInterfaceClass);
	~FInterfaceProperty() override;

	// The interface's class (UName); every value's object implements it.
	UClass* InterfaceClass = nullptr;

	// Changes only the recorded class. Values already stored keep the interface pointer they were
	// given.
	void SetInterfaceClass(UClass* NewInterfaceClass) { InterfaceClass = NewInterfaceClass; }
	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	FString GetCPPMacroType(FString& ExtendedTypeText) const override;
	bool SameType(const FProperty* Other) const override;
	// Replaces the comparison in TProperty, as a value consists of an object and an interface
	// pointer.
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;
	// Sets the object and its interface pointer (null when it does not implement the interface).
	void SetObjectValue(void* PropertyValue, UObject* Object) const;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;

private:
	// Writes and reads the object part as an object reference does.
	FObjectProperty* ObjectText = nullptr;
};

// =============================================================================================
// Dynamic delegates
// =============================================================================================
class UFunction;

// A single-cast dynamic delegate (DECLARE_DYNAMIC_DELEGATE*). Text: "Object.Function" or "None".
class COREUOBJECT_API FDelegateProperty : public TProperty<FScriptDelegate, FProperty>
{
	DECLARE_FIELD(FDelegateProperty, FProperty, 0)

public:
	// Names the template base that supplies construction, copying and clearing of the stored
	// FScriptDelegate.
	typedef TProperty<FScriptDelegate, FProperty> TDelegateBase;
	FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UFunction* InSignatureFunction);

	// The function whose parameters every bound function must have.
	UFunction* SignatureFunction = nullptr;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Two delegate properties have the same C++ storage whatever their parameters, so the
	// signature has to take part in the comparison.
	bool SameType(const FProperty* Other) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
};

// A multicast dynamic delegate (DECLARE_DYNAMIC_MULTICAST_DELEGATE*). Text: "(Object.Function,...)".
class COREUOBJECT_API FMulticastDelegateProperty : public TProperty<FMulticastScriptDelegate, FProperty>
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, 0)

public:
	typedef TProperty<FMulticastScriptDelegate, FProperty> TMulticastBase;
	FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, int32 InOffset,
		EPropertyFlags InFlags, UFunction* InSignatureFunction);

	// As for single delegates, the function that fixes the parameter list. It is referenced, not
	// owned, and is null until set.
	UFunction* SignatureFunction = nullptr;

	// Returns the delegate in place, so the pointer is valid only as long as the value lives.
	// PropertyValue is the address of the value, not of the object holding it.
	const FMulticastScriptDelegate* GetMulticastDelegate(const void* PropertyValue) const
	{
		return static_cast<const FMulticastScriptDelegate*>(PropertyValue);
	}
	// Replaces the whole invocation list with a copy; use AddDelegate to keep the bindings already
	// there.
	void SetMulticastDelegate(void* PropertyValue, const FMulticastScriptDelegate& ScriptDelegate) const
	{
		*static_cast<FMulticastScriptDelegate*>(PropertyValue) = ScriptDelegate;
	}
	void AddDelegate(FScriptDelegate ScriptDelegate, UObject* Parent = nullptr, void* PropertyValue = nullptr) const;
	void RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent = nullptr, void* PropertyValue = nullptr) const;
	void ClearDelegate(UObject* Parent = nullptr, void* PropertyValue = nullptr) const;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool SameType(const FProperty* Other) const override;
	void ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
		int32 PortFlags, UObject* ExportRootScope = nullptr) const override;

protected:
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
		FOutputDevice* ErrorText) const override;
};

// The kind a multicast delegate member of a class or struct has (its invocation list inline).
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	// Adds no behaviour. It exists as a field class of its own, so that code can ask for this
	// storage form while code that handles any multicast delegate asks for the parent.
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty, 0)

public:
	using FMulticastDelegateProperty::FMulticastDelegateProperty;
};

// =============================================================================================
// Field iteration
// =============================================================================================
namespace EFieldIteratorFlags
{
	// Three separate enum types instead of bools: the compiler then refuses arguments given in the
	// wrong order, and the calls can be read without looking up the parameters.
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper
	};
	enum DeprecatedPropertyFlags
	{
		ExcludeDeprecated = 0,
		IncludeDeprecated
	};
	enum InterfaceClassFlags
	{
		ExcludeInterfaces = 0,
		IncludeInterfaces
	};
} // namespace EFieldIteratorFlags

// Iterates the properties (T derived from FField) or the child UFields (T derived from UField,
// such as UFunction) of a struct: its own in order, then, with IncludeSuper, its parents'.
template <class T>
class TFieldIterator
{
	// Properties are FFields and functions are UFields. The two sit in separate lists with
	// unrelated node types, so the choice is made at compile time and fixes the type of the
	// cursor.
	static constexpr bool bIsFField = std::is_base_of<FField, T>::value;
	using FieldBaseType = typename std::conditional<bIsFField, FField, UField>::type;

public:
	// A null struct is allowed and gives an iterator that is finished from the start, which is how
	// TFieldRange makes its end.
	TFieldIterator(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: CurrentStruct(InStruct)
		, Field(InStruct ? FirstOf(InStruct) : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
		, bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		(void)InInterfaceFieldFlags;
		// The first field of the struct need not be a T, so the cursor has to move to the first
		// match before anyone reads it. If there is none, the iterator ends up finished.
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	// Only the field is compared. A finished iterator has a null field whatever struct it started
	// from, so all finished iterators are equal and a range loop can stop.
	bool operator==(const TFieldIterator& Rhs) const { return Field == Rhs.Field; }
	bool operator!=(const TFieldIterator& Rhs) const { return Field != Rhs.Field; }

	TFieldIterator& operator++()
	{
		// Requires a current field, so do not advance a finished iterator. The link is read from
		// the field itself, which therefore must not be deleted or unlinked during the loop.
		Field = Field->Next;
		IterateToNext();
		return *this;
	}
	// The cast is sound because the cursor only ever rests on fields that Matches accepted. Null
	// once the iterator has finished.
	T* operator*() const { return static_cast<T*>(Field); }
	T* operator->() const { return static_cast<T*>(Field); }
	// The struct that owns the current field.
	const UStruct* GetStruct() const { return CurrentStruct; }

private:
	static FieldBaseType* FirstOf(const UStruct* Struct)
	{
		if constexpr (bIsFField)
		{
			// Head of the list of properties; the other branch takes the head of the list of child
			// UFields. Either may be null for a struct that declares none.
			return Struct->ChildProperties;
		}
		else
		{
			return Struct->Children;
		}
	}

	bool Matches(FieldBaseType* Candidate) const
	{
		if constexpr (bIsFField)
		{
			// The kind is tested first: a field of another kind is skipped whatever its flags.
			if (!Candidate->IsA(T::StaticClass()))
			{
				return false;
			}
			// T can be a field type above FProperty, so the candidate must be shown to be a
			// property before it is cast and its flags are read.
			if (!bIncludeDeprecated && Candidate->IsA(FProperty::StaticClass())
				&& static_cast<FProperty*>(Candidate)->HasAnyPropertyFlags(CPF_Deprecated))
			{
				return false;
			}
			return true;
		}
		else
		{
			return Candidate->IsA(T::StaticClass());
		}
	}

	void IterateToNext()
	{
		// Take a struct with an int A and a string B whose parent has an int C. An iteration over
		// FIntProperty stops at A; the next step rejects B, reaches the end of the list, moves to
		// the parent and stops at C. After that both pointers are null and the loop ends.
		while (CurrentStruct)
		{
			while (Field)
			{
				if (Matches(Field))
				{
					return;
				}
				Field = Field->Next;
			}
			// With ExcludeSuper this sets null after the first struct, which ends the outer loop.
			// Parents without fields of their own are passed over, because the loop simply goes on
			// to the next one.
			CurrentStruct = bIncludeSuper ? CurrentStruct->GetSuperStruct() : nullptr;
			Field = CurrentStruct ? FirstOf(CurrentStruct) : nullptr;
		}
	}

	// Moves up together with Field and is null once the iteration has finished, so the two must be
	// changed together.
	const UStruct* CurrentStruct;
	FieldBaseType* Field;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

// Lets a range-based for loop visit the fields. The loop finds begin and end as friends through
// the type of the range.
template <class T>
struct TFieldRange
{
	TFieldRange(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Begin(InStruct, InSuperClassFlags, InDeprecatedFieldFlags, InInterfaceFieldFlags)
	{
	}

	// Hands out a copy of the stored iterator, so the range itself never advances and can be
	// looped over more than once.
	friend TFieldIterator<T> begin(const TFieldRange& Range) { return Range.Begin; }
	friend TFieldIterator<T> end(const TFieldRange& Range)
	{
		(void)Range;
		// An iterator over no struct has a null field, the same state in which every finished
		// iterator ends.
		return TFieldIterator<T>(nullptr);
	}

	TFieldIterator<T> Begin;
};

// The property named FieldName of Owner or its parents, if it is a T.
template <typename T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	// Visits every kind of property, not just T. A struct's own properties come before those of
	// its parents, so the nearest one with the name decides. A null Owner gives null.
	for (TFieldIterator<FProperty> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			// The search ends at the first matching name even if the kind is wrong. If the child
			// has a string named X and the parent an int named X, asking for the int version on
			// the child gives null.
			return CastField<T>(*It);
		}
	}
	return nullptr;
}
template <typename T>
T* FindFProperty(const UStruct* Owner, const TCHAR* FieldName)
{
	// Makes the name once and compares names in the loop, instead of comparing text for each
	// property.
	return FindFProperty<T>(Owner, FName(FieldName));
}
// The child UField (function) named FieldName of Owner or its parents, if it is a T.
template <typename T>
T* FindUField(const UStruct* Owner, FName FieldName)
{
	// Unlike FindFProperty, this visits only fields that are a T. A child field of the same name
	// but another kind is passed over, and the search goes on in the parents.
	for (TFieldIterator<T> It(Owner); It; ++It)
	{
		if (It->GetFName() == FieldName)
		{
			return *It;
		}
	}
	return nullptr;
}

// =============================================================================================
// Edit notifications
// =============================================================================================
namespace EPropertyChangeType
{
	// Each value is a separate bit of a uint32, so several can be combined in one event. Test with
	// & and not with ==, or a combined change is missed.
	typedef uint32 Type;
	const Type Unspecified = 1 << 0;
	const Type ArrayAdd = 1 << 1;
	const Type ArrayRemove = 1 << 2;
	const Type ArrayClear = 1 << 3;
	const Type ValueSet = 1 << 4;
	const Type Duplicate = 1 << 5;
	const Type Interactive = 1 << 6;
	const Type Redirected = 1 << 7;
	const Type ArrayMove = 1 << 8;
	const Type ToggleEditable = 1 << 9;
} // namespace EPropertyChangeType

// What PostEditChangeProperty is told: the property that changed, the top-level member that holds
// it (a struct member's owning property), and how it changed.
struct COREUOBJECT_API FPropertyChangedEvent
{
	// Both the change type and the object list are optional. Without objects,
	// GetNumObjectsBeingEdited is 0 and GetObjectBeingEdited gives null for every index.
	FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified,
		const TArray<const UObject*>& InTopLevelObjects = TArray<const UObject*>());

	// When X of a struct member Location is edited, Property is X and this should be set to
	// Location, the member that the edited object itself declares.
	void SetActiveMemberProperty(FProperty* InActiveMemberProperty) { MemberProperty = InActiveMemberProperty; }
	// Index of the changed element of the array named PropertyName, INDEX_NONE when unknown.
	int32 GetArrayIndex(const FString& PropertyName) const;
	// Copies the whole list: one map for each edited object, from the name of an array to the
	// index that changed in it. The order should be that of the edited objects, since the maps
	// carry no object of their own.
	void SetArrayIndexPerObject(const TArray<TMap<FString, int32>>& InArrayIndices) { ArrayIndicesPerObject = InArrayIndices; }
	int32 GetNumObjectsBeingEdited() const { return TopLevelObjects.Num(); }
	const UObject* GetObjectBeingEdited(int32 Index) const
	{
		// An index outside the list gives null instead of stopping, so a caller can probe without
		// checking the count first.
		return TopLevelObjects.IsValidIndex(Index) ? TopLevelObjects[Index] : nullptr;
	}
	FName GetPropertyName() const;
	FName GetMemberPropertyName() const;

	// Both pointers refer to properties owned by their struct or class; the event neither owns
	// them nor keeps them alive.
	FProperty* Property;
	FProperty* MemberProperty;
	EPropertyChangeType::Type ChangeType;
	int32 ObjectIteratorIndex = 0;

private:
	TArray<TMap<FString, int32>> ArrayIndicesPerObject;
	// The list is a copy held by the event, but the objects in it are plain pointers that do not
	// keep them alive. Use the event during the notification and do not store it.
	TArray<const UObject*> TopLevelObjects;
};
