// The type objects of the reflection system: UField, UStruct, UScriptStruct, UClass, UEnum and
// UFunction, and TBaseStructure for the math structs Core defines.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Script.h"

#include <new>
#include <type_traits>
#include <utility>

class FField;
class FProperty;
class UStruct;
class FOutputDevice;
struct FFrame;

// =============================================================================================
// UField: a named member of the type system with editor metadata.
// =============================================================================================
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject, CLASS_Native | CLASS_Intrinsic | CLASS_Abstract | CLASS_MatchedSerializers,
		CASTCLASS_None, TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UField)

public:
	UField() = default;
	UField(const FObjectInitializer& ObjectInitializer)
		: UObject(ObjectInitializer)
	{
	}

	// Next field of the owning struct (functions of a class).
	UField* Next = nullptr;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
	virtual void Bind() {}

	// ---- metadata (the editor's key/value notes: Category, DisplayName, ToolTip, ...) ----
	// The value for Key, or an empty string.
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	// True when the key is present with the value "true" (any case).
	bool GetBoolMetaData(const TCHAR* Key) const;
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetINTMetaData(const TCHAR* Key) const;
	float GetFLOATMetaData(const TCHAR* Key) const;
	UClass* GetClassMetaData(const TCHAR* Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const TCHAR* InValue);
	void RemoveMetaData(const TCHAR* Key);
	void RemoveMetaData(const FName& Key);
	// Every metadata pair, in the order they were set (the generated tables are sorted by key).
	const TMap<FName, FString>* GetMetaDataMap() const { return &MetaData; }

	// DisplayName metadata, else the name made readable (FName::NameToDisplayString).
	FText GetDisplayNameText() const;
	// ToolTip metadata ("@see" shown as "See:"); with bShortTooltip, ShortToolTip first.
	FText GetToolTipText(bool bShortTooltip = false) const;

private:
	TMap<FName, FString> MetaData;
};

// =============================================================================================
// UStruct: a type with properties (structs, classes, function parameter lists).
// =============================================================================================
namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UStruct)

public:
	UStruct() = default;
	UStruct(const FObjectInitializer& ObjectInitializer)
		: UField(ObjectInitializer)
	{
	}
	~UStruct() override;

	// Child UFields (the functions of a class), in registration order.
	UField* Children = nullptr;
	// Own properties in declaration order, linked by FField::Next.
	FField* ChildProperties = nullptr;
	// Byte size of an instance and its alignment.
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;
	// Every property including the parents', own first (linked by FProperty::PropertyLinkNext).
	FProperty* PropertyLink = nullptr;
	// Properties that need a destructor call (DestructorLinkNext).
	FProperty* DestructorLink = nullptr;
	// Properties that hold object references (NextRef).
	FProperty* RefLink = nullptr;
	// True for types whose layout C++ decided (reflected from code): Link keeps their offsets and
	// sizes. Types made at run time get their own properties laid out after the parent's.
	bool bHasNativeLayout = false;

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	// PropertiesSize rounded up to MinAlignment.
	int32 GetStructureSize() const;
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }

	// Adds a property in front of the own properties (as the engine does); call StaticLink after.
	virtual void AddCppProperty(FProperty* Property);
	// Builds the property chains, computes derived flags and sizes. Called when a type is made;
	// call again after adding properties at run time.
	void StaticLink(bool bRelinkExistingProperties = false);
	virtual void Link(bool bRelinkExistingProperties);

	// The property named InName, own first, then the parents'.
	FProperty* FindPropertyByName(FName InName) const;

	// "F" for structs; classes answer "U" or "A".
	virtual const TCHAR* GetPrefixCPP() const { return TEXT("F"); }
	// The C++ name: prefix + name ("FTransform").
	FString GetStructCPPName() const;

	// Construct / destroy ArrayDim instances in place, property by property (script structs answer
	// with their C++ operations when they have them).
	virtual void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	virtual void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

private:
	UStruct* SuperStruct = nullptr;
};

// =============================================================================================
// UScriptStruct: a reflected C++ struct (USTRUCT) and its C++ operations.
// =============================================================================================

// Traits a struct can specialise (TStructOpsTypeTraits<FMyStruct> : TStructOpsTypeTraitsBase2<FMyStruct>)
// to tell the object system how to handle it.
template <class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithZeroConstructor = false,   // all-zero memory is a default instance
		WithNoInitConstructor = false, // construct with (ForceInit)
		WithNoDestructor = false,      // the destructor need not run
		WithCopy = !std::is_trivially_copyable<CPPSTRUCT>::value,
		WithIdenticalViaEquality = false, // compare with operator==
		WithIdentical = false,            // compare with bool Identical(const T*, uint32 PortFlags) const
		WithExportTextItem = false,
		WithImportTextItem = false,
		WithAddStructReferencedObjects = false,
		WithSerializer = false,
		WithPostSerialize = false,
		WithNetSerializer = false,
		WithNetDeltaSerializer = false,
		WithSerializeFromMismatchedTag = false,
		WithPostScriptConstruct = false,
	};
};
template <class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UScriptStruct)

public:
	// The C++ side of a struct: how to construct, destroy, copy and compare its instances.
	struct COREUOBJECT_API ICppStructOps
	{
		ICppStructOps(int32 InSize, int32 InAlignment)
			: Size(InSize)
			, Alignment(InAlignment)
		{
		}
		// Out of line: the vtable lives in CoreUObject, not in every module with a reflected struct.
		virtual ~ICppStructOps();

		virtual bool HasNoopConstructor() = 0;
		virtual bool HasZeroConstructor() = 0;
		virtual void Construct(void* Dest) = 0;
		virtual bool HasDestructor() = 0;
		virtual void Destruct(void* Dest) = 0;
		virtual bool IsPlainOldData() = 0;
		virtual bool HasCopy() = 0;
		// Copies ArrayDim elements.
		virtual bool Copy(void* Dest, void const* Src, int32 ArrayDim) = 0;
		virtual bool HasIdentical() = 0;
		// True when the struct could compare; the answer is in bOutResult.
		virtual bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = 0;
		virtual bool HasExportTextItem() = 0;
		virtual bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue,
			UObject* Parent, int32 PortFlags, UObject* ExportRootScope) = 0;
		virtual bool HasImportTextItem() = 0;
		virtual bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
			FOutputDevice* ErrorText) = 0;

		int32 GetSize() const { return Size; }
		int32 GetAlignment() const { return Alignment; }

	private:
		int32 Size;
		int32 Alignment;
	};

	template <class CPPSTRUCT>
	struct TCppStructOps : public ICppStructOps
	{
		typedef TStructOpsTypeTraits<CPPSTRUCT> TTraits;

		TCppStructOps()
			: ICppStructOps(sizeof(CPPSTRUCT), alignof(CPPSTRUCT))
		{
		}

		bool HasNoopConstructor() override { return false; }
		bool HasZeroConstructor() override { return TTraits::WithZeroConstructor; }
		void Construct(void* Dest) override
		{
			if constexpr (TTraits::WithNoInitConstructor)
			{
				new (Dest) CPPSTRUCT(ForceInit);
			}
			else
			{
				// Value-initialised: members without initialisers start at zero.
				new (Dest) CPPSTRUCT();
			}
		}
		bool HasDestructor() override
		{
			return !(TTraits::WithNoDestructor || std::is_trivially_destructible<CPPSTRUCT>::value);
		}
		void Destruct(void* Dest) override { static_cast<CPPSTRUCT*>(Dest)->~CPPSTRUCT(); }
		bool IsPlainOldData() override { return std::is_trivially_copyable<CPPSTRUCT>::value; }
		bool HasCopy() override { return TTraits::WithCopy; }
		bool Copy(void* Dest, void const* Src, int32 ArrayDim) override
		{
			CPPSTRUCT* TypedDest = static_cast<CPPSTRUCT*>(Dest);
			const CPPSTRUCT* TypedSrc = static_cast<const CPPSTRUCT*>(Src);
			for (int32 Index = 0; Index < ArrayDim; ++Index)
			{
				TypedDest[Index] = TypedSrc[Index];
			}
			return true;
		}
		bool HasIdentical() override { return TTraits::WithIdenticalViaEquality || TTraits::WithIdentical; }
		bool Identical(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) override
		{
			(void)PortFlags;
			if constexpr (TTraits::WithIdentical)
			{
				bOutResult = static_cast<const CPPSTRUCT*>(A)->Identical(static_cast<const CPPSTRUCT*>(B), PortFlags);
				return true;
			}
			else if constexpr (TTraits::WithIdenticalViaEquality)
			{
				bOutResult = *static_cast<const CPPSTRUCT*>(A) == *static_cast<const CPPSTRUCT*>(B);
				return true;
			}
			else
			{
				(void)A;
				(void)B;
				bOutResult = false;
				return false;
			}
		}
		bool HasExportTextItem() override { return TTraits::WithExportTextItem; }
		bool ExportTextItem(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent,
			int32 PortFlags, UObject* ExportRootScope) override
		{
			if constexpr (TTraits::WithExportTextItem)
			{
				return static_cast<const CPPSTRUCT*>(PropertyValue)->ExportTextItem(ValueStr,
					*static_cast<const CPPSTRUCT*>(DefaultValue ? DefaultValue : PropertyValue), Parent, PortFlags,
					ExportRootScope);
			}
			else
			{
				(void)ValueStr, (void)PropertyValue, (void)DefaultValue, (void)Parent, (void)PortFlags,
					(void)ExportRootScope;
				return false;
			}
		}
		bool HasImportTextItem() override { return TTraits::WithImportTextItem; }
		bool ImportTextItem(const TCHAR*& Buffer, void* Data, int32 PortFlags, UObject* OwnerObject,
			FOutputDevice* ErrorText) override
		{
			if constexpr (TTraits::WithImportTextItem)
			{
				return static_cast<CPPSTRUCT*>(Data)->ImportTextItem(Buffer, PortFlags, OwnerObject, ErrorText);
			}
			else
			{
				(void)Buffer, (void)Data, (void)PortFlags, (void)OwnerObject, (void)ErrorText;
				return false;
			}
		}
	};

	UScriptStruct() = default;
	UScriptStruct(const FObjectInitializer& ObjectInitializer)
		: UStruct(ObjectInitializer)
	{
	}
	~UScriptStruct() override;

	EStructFlags StructFlags = STRUCT_NoFlags;

	ICppStructOps* GetCppStructOps() const { return CppStructOps; }
	// Takes ownership; derives the STRUCT_ flags the operations imply.
	void SetCppStructOps(ICppStructOps* InCppStructOps);
	// Accepted for source compatibility; the generated code passes the operations directly.
	static void DeferCppStructOps(FName Target, ICppStructOps* InCppStructOps);

	void Link(bool bRelinkExistingProperties) override;
	const TCHAR* GetPrefixCPP() const override { return TEXT("F"); }

	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const override;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const override;
	// Resets to a default instance.
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	// Deep copy: the C++ assignment when there is one, else property by property.
	void CopyScriptStruct(void* Dest, void const* Src, int32 ArrayDim = 1) const;
	// The C++ comparison when the struct declares one, else property by property. B null: false.
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;
	bool ShouldSerializeAtomically() const { return (StructFlags & STRUCT_Atomic) != 0; }

private:
	ICppStructOps* CppStructOps = nullptr;
};

// =============================================================================================
// UFunction: a reflected member function or event.
// =============================================================================================

// The body of a function written in script (run-time classes): receives the object and the
// parameter block laid out as the function's parameter struct.
using FScriptFunctionBody = TFunction<void(UObject* Context, void* Parms)>;

class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UFunction)

public:
	UFunction() = default;
	UFunction(const FObjectInitializer& ObjectInitializer)
		: UStruct(ObjectInitializer)
	{
	}

	EFunctionFlags FunctionFlags = FUNC_None;
	// Number of parameters (ReturnValue included) and the size of the parameter block.
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	// Offset of ReturnValue in the parameter block, MAX_uint16 without one.
	uint16 ReturnValueOffset = 0xFFFF;
	uint16 RPCId = 0;
	uint16 RPCResponseId = 0;
	FProperty* FirstPropertyToInit = nullptr;

	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }

	// A script body replaces the native thunk (a run-time class overriding an event).
	void SetScriptBody(FScriptFunctionBody InBody) { ScriptBody = MoveTemp(InBody); }
	bool HasScriptBody() const { return (bool)ScriptBody; }
	void ClearScriptBody() { ScriptBody = nullptr; }

	// Runs the function on Obj: the script body if any, else the native thunk, else nothing.
	void Invoke(UObject* Obj, void* Parms);
	void Invoke(UObject* Obj, FFrame& Stack, RESULT_DECL);
	// The function this one overrides: set explicitly, or the same-named function of the owning
	// class's parent.
	UFunction* GetSuperFunction() const;
	// Runs the overridden function's body (what "call parent" does in a script override); false
	// when there is none.
	bool InvokeSuper(UObject* Obj, void* Parms) const;

	FProperty* GetReturnProperty() const;
	UClass* GetOuterUClass() const;
	UClass* GetOwnerClass() const { return GetOuterUClass(); }
	// Same parameter types and flags, in order (names may differ).
	bool IsSignatureCompatibleWith(const UFunction* OtherFunction) const;

	void Link(bool bRelinkExistingProperties) override;

private:
	FNativeFuncPtr Func = nullptr;
	FScriptFunctionBody ScriptBody;
};

// =============================================================================================
// UClass: a reflected class, its default object and its functions.
// =============================================================================================
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UClass)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);

	UClass() = default;
	UClass(const FObjectInitializer& ObjectInitializer)
		: UStruct(ObjectInitializer)
	{
	}
	~UClass() override;

	// Whether objects of this class implement the interface whose class (UName) is SomeInterface.
	bool ImplementsInterface(const UClass* SomeInterface) const;

	ClassConstructorType ClassConstructor = nullptr;
	// Counter behind the "ClassName_N" names of new objects.
	int32 ClassUnique = 0;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	// The asset a run-time class was made from (the host's script classes), else null.
	UObject* ClassGeneratedBy = nullptr;
	// The config file the class reads (config=Varo), inherited; None without one.
	FName ClassConfigName;
	UObject* ClassDefaultObject = nullptr;
	// Own functions by name.
	TMap<FName, UFunction*> FuncMap;

	bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	EClassFlags GetClassFlags() const { return ClassFlags; }
	bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	FName GetConfigName() const { return ClassConfigName; }

	// The class default object, made on first use (parents' first) unless bCreateIfNeeded is false.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	// "Default__<ClassName>".
	FName GetDefaultObjectName() const;

	// Inherits the constructor and the within class from the parent when unset (run-time classes).
	void Bind() override;
	void Link(bool bRelinkExistingProperties) override;
	void SetSuperStruct(UStruct* NewSuperStruct) override;
	const TCHAR* GetPrefixCPP() const override;

	// ---- functions ----
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void RemoveFunctionFromFunctionMap(UFunction* Function);
	// Links a run-time function into the class (children list and function map).
	void AddNativeFunctionOrScriptFunction(UFunction* Function);

protected:
	UObject* CreateDefaultObject();
};

// =============================================================================================
// UEnum: a reflected enumeration with its enumerator names and values.
// =============================================================================================
enum class EGetByNameFlags
{
	None = 0,
	ErrorIfNotFound = 0x01,
	CaseSensitive = 0x02,
};
inline EGetByNameFlags operator&(EGetByNameFlags A, EGetByNameFlags B) { return EGetByNameFlags(int(A) & int(B)); }
inline EGetByNameFlags operator|(EGetByNameFlags A, EGetByNameFlags B) { return EGetByNameFlags(int(A) | int(B)); }

enum class EEnumFlags
{
	None = 0,
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};

class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UEnum)

public:
	// How the enum is written in C++: `enum E { A }`, `namespace E { enum Type { A }; }` or `enum class E`.
	enum class ECppForm : uint8
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;
	UEnum(const FObjectInitializer& ObjectInitializer)
		: UField(ObjectInitializer)
	{
	}

	// The C++ type name ("EPreviewType", "ENs::Type").
	FString CppType;

	// Sets the enumerators. With bAddMaxKeyIfMissing the hidden "<Enum>_MAX" entry with the largest
	// value + 1 is appended (full name "EEnum::EEnum_MAX" for enum class and namespaced enums).
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None,
		bool bAddMaxKeyIfMissing = true);
	ECppForm GetCppForm() const { return CppForm; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return (int(EnumFlags) & int(InFlags)) != 0; }

	// Number of entries, the hidden _MAX included.
	int32 NumEnums() const { return Names.Num(); }
	// Full registered name ("EEnum::E_X" for enum class); None for a bad index.
	FName GetNameByIndex(int32 Index) const;
	// The short name "E_X"; empty for a bad index.
	FString GetNameStringByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	FString GetNameStringByValue(int64 InValue) const;
	int64 GetValueByIndex(int32 Index) const;
	// Accepts the full and the short name.
	int32 GetIndexByName(const FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByValue(int64 InValue) const;
	int64 GetValueByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	// "E_X" or "EEnum::E_X"; INDEX_NONE when unknown.
	int64 GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	// The largest value, which is the _MAX entry's.
	int64 GetMaxEnumValue() const;
	bool IsValidEnumValue(int64 InValue) const;
	bool IsValidEnumName(FName InName) const;
	bool ContainsExistingMax() const;

	// "<short>.DisplayName" metadata, else FName::NameToDisplayString(short name).
	FText GetDisplayNameTextByIndex(int32 NameIndex) const;
	FText GetDisplayNameTextByValue(int64 Value) const;
	// "<short>.ToolTip" metadata.
	FText GetToolTipTextByIndex(int32 NameIndex) const;

	// Metadata of the enum (NameIndex INDEX_NONE) or of one enumerator, stored as "<short>.<Key>".
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE, bool bAllowRemap = true) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);
	void RemoveMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE);
	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;

	// The text all enumerator names share before their last '_' ("E_Preview" style prefixes).
	FString GenerateEnumPrefix() const;
	// "EEnum::InEnumName" for enum class and namespaced enums, InEnumName otherwise.
	FString GenerateFullEnumName(const TCHAR* InEnumName) const;

	template <typename TEnum>
	static FString GetValueAsString(const TEnum EnumeratorValue)
	{
		UEnum* Enum = StaticEnum<TEnum>();
		return Enum ? Enum->GetNameStringByValue((int64)EnumeratorValue) : FString();
	}
	template <typename TEnum>
	static FText GetDisplayValueAsText(const TEnum EnumeratorValue)
	{
		UEnum* Enum = StaticEnum<TEnum>();
		return Enum ? Enum->GetDisplayNameTextByValue((int64)EnumeratorValue) : FText();
	}

protected:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
};

template <>
COREUOBJECT_API UClass* StaticClass<UField>();
template <>
COREUOBJECT_API UClass* StaticClass<UStruct>();
template <>
COREUOBJECT_API UClass* StaticClass<UScriptStruct>();
template <>
COREUOBJECT_API UClass* StaticClass<UClass>();
template <>
COREUOBJECT_API UClass* StaticClass<UFunction>();
template <>
COREUOBJECT_API UClass* StaticClass<UEnum>();

// =============================================================================================
// TBaseStructure: the struct object of a type, also for the math types Core declares without
// reflection of their own.
// =============================================================================================
template <class T>
struct TBaseStructure
{
	static UScriptStruct* Get() { return T::StaticStruct(); }
};

#define HOST_DECLARE_BASE_STRUCTURE(TType)                 \
	template <>                                            \
	struct TBaseStructure<TType>                           \
	{                                                      \
		COREUOBJECT_API static UScriptStruct* Get();       \
	};

HOST_DECLARE_BASE_STRUCTURE(FVector)
HOST_DECLARE_BASE_STRUCTURE(FVector2D)
HOST_DECLARE_BASE_STRUCTURE(FVector4)
HOST_DECLARE_BASE_STRUCTURE(FRotator)
HOST_DECLARE_BASE_STRUCTURE(FQuat)
HOST_DECLARE_BASE_STRUCTURE(FTransform)
HOST_DECLARE_BASE_STRUCTURE(FLinearColor)
HOST_DECLARE_BASE_STRUCTURE(FColor)

#undef HOST_DECLARE_BASE_STRUCTURE

// True for the types TBaseStructure answers without a StaticStruct member.
template <class T>
struct THasBaseStructure
{
	enum
	{
		Value = std::is_same<T, FVector>::value || std::is_same<T, FVector2D>::value || std::is_same<T, FVector4>::value || std::is_same<T, FRotator>::value
			|| std::is_same<T, FQuat>::value || std::is_same<T, FTransform>::value
			|| std::is_same<T, FLinearColor>::value || std::is_same<T, FColor>::value
	};
};
