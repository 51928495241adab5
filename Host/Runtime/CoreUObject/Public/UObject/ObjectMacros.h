// Reflection markers, object/class/property flags and the class-declaration macros that
// the header tool's generated code expands inside every reflected type.
#pragma once

#include "Host/ObjectFlagValues.h"

#include "CoreMinimal.h"

#include <type_traits>

// ---------------------------------------------------------------------------------------------
// Markers. The header tool reads them; the compiler sees nothing but the per-line macros of the
// matching .generated.h file.
// ---------------------------------------------------------------------------------------------
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

// This and the markers down to UDELEGATE expand to nothing, so their arguments are never compiled
// and a typing error in them is not seen by the compiler.
#define UPROPERTY(...)
#define UFUNCTION(...)
#define USTRUCT(...)
#define UMETA(...)
#define UPARAM(...)
#define UENUM(...)
#define UDELEGATE(...)
// Unlike the empty markers, this names a macro tied to the line it stands on. The generated header
// must define that exact name, so adding or removing lines above the marker requires the header to
// be generated again.
#define UCLASS(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _PROLOG)
// Drops its arguments and resolves to the same per-line _PROLOG name as UCLASS on that line.
#define UINTERFACE(...) UCLASS()

// The semicolon is part of the expansion, so the marker can be written inside a class without one.
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY);
// Uses a separate suffix, so for one line the generated header can supply a different body from
// that of GENERATED_BODY.
#define GENERATED_BODY_LEGACY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY);
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY_LEGACY()
// Structs share the suffix used by classes. The per-line macro of the generated header, not this
// marker, determines what the body contains.
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

// ---------------------------------------------------------------------------------------------
// Object flags
// ---------------------------------------------------------------------------------------------
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
#define HOST_OBJECT_FLAG(Name, Value) RF_##Name = Value,
	HOST_OBJECT_FLAGS(HOST_OBJECT_FLAG)
#undef HOST_OBJECT_FLAG
};
// Masks of object flags.
#define RF_AllFlags ((EObjectFlags)0x0fffffff)
// Selects flags that describe what an object is and leaves out passing states such as RF_NeedLoad
// or RF_BeginDestroyed. For an object with RF_Public | RF_Transient (0x41), masking with this
// keeps 0x01.
#define RF_Load ((EObjectFlags)(RF_Public | RF_Standalone | RF_Transactional | RF_ClassDefaultObject | RF_ArchetypeObject | RF_DefaultSubObject | RF_TextExportTransient | RF_InheritableComponentTemplate | RF_DuplicateTransient | RF_NonPIEDuplicateTransient))
// Equals 0x69. RF_Transient is included here although RF_Load omits it, while
// RF_ClassDefaultObject and RF_DefaultSubObject are left out because they describe one particular
// object.
#define RF_PropagateToSubObjects ((EObjectFlags)(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient))

// Flags the object system keeps beside each object rather than inside it.
enum class EInternalObjectFlags : int32
{
	// The flags below use bits 25 to 30. Staying under bit 31 keeps each value positive in the
	// int32 that stores them.
	None = 0,
	Native = 1 << 25,
	Async = 1 << 26,
	AsyncLoading = 1 << 27,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
	// Covers bits 25 to 27 (0x0E000000). Unreachable, PendingKill and RootSet are outside it, so
	// masking with this value drops them.
	GarbageCollectionKeepFlags = Native | Async | AsyncLoading,
	// Must list every flag above, 0x7E000000 in total. A flag added to the enum but not here would
	// be missed by code that masks with it.
	AllFlags = Native | Async | AsyncLoading | Unreachable | PendingKill | RootSet,
};
ENUM_CLASS_FLAGS(EInternalObjectFlags)

// Options of UObject::Rename.
typedef uint32 ERenameFlags;
// ERenameFlags is a plain uint32, so these values combine with the built-in operators and the
// compiler does not check that an argument really is a rename option.
#define REN_None (0x0000)
#define REN_ForceNoResetLoaders (0x0001)
#define REN_Test (0x0002)
#define REN_DoNotDirty (0x0004)
#define REN_DontCreateRedirectors (0x0010)
#define REN_NonTransactional (0x0020)
#define REN_ForceGlobalUnique (0x0040)
#define REN_SkipGeneratedClasses (0x0080)

ENUM_CLASS_FLAGS(EObjectFlags)

// ---------------------------------------------------------------------------------------------
// Class flags
// ---------------------------------------------------------------------------------------------
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
#define HOST_CLASS_FLAG(Name, Value) CLASS_##Name = Value,
	HOST_CLASS_FLAGS(HOST_CLASS_FLAG)
#undef HOST_CLASS_FLAG
};
ENUM_CLASS_FLAGS(EClassFlags)

// Flags a class hands down to every class derived from it.
#define CLASS_Inherit                                                                                          \
	(CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults \
	 | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced \
	 | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig)

// The subset of class flags the header tool writes into generated code.
#define CLASS_SaveInCompiledInClasses                                                                            \
	(CLASS_Abstract | CLASS_DefaultConfig | CLASS_GlobalUserConfig | CLASS_ProjectUserConfig | CLASS_Config       \
	 | CLASS_Transient | CLASS_Native | CLASS_NotPlaceable | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults \
	 | CLASS_EditInlineNew | CLASS_CollapseCategories | CLASS_Interface | CLASS_DefaultToInstanced              \
	 | CLASS_HasInstancedReference | CLASS_Hidden | CLASS_Deprecated | CLASS_HideDropDown | CLASS_Intrinsic      \
	 | CLASS_Const | CLASS_MinimalAPI | CLASS_RequiredAPI | CLASS_MatchedSerializers | CLASS_NoExport)

#define COMPILED_IN_FLAGS(TStaticFlags) (TStaticFlags | CLASS_Intrinsic)

enum EClassCastFlags : uint64
{
	// The only value defined, so classes pass it to DECLARE_CLASS when they have no cast flag to
	// declare.
	CASTCLASS_None = 0x0000000000000000ull,
};
ENUM_CLASS_FLAGS(EClassCastFlags)

// ---------------------------------------------------------------------------------------------
// Property flags
// ---------------------------------------------------------------------------------------------
enum EPropertyFlags : uint64
{
	CPF_None = 0,
#define HOST_PROPERTY_FLAG(Name, Value) CPF_##Name = Value,
	HOST_PROPERTY_FLAGS(HOST_PROPERTY_FLAG)
#undef HOST_PROPERTY_FLAG
};
ENUM_CLASS_FLAGS(EPropertyFlags)

// Flags an array property copies to its inner property.
#define CPF_PropagateToArrayInner                                                                            \
	(CPF_ExportObject | CPF_PersistentInstance | CPF_InstancedReference | CPF_ContainsInstancedReference     \
	 | CPF_Config | CPF_EditConst | CPF_Deprecated | CPF_EditorOnly | CPF_AutoWeak | CPF_UObjectWrapper)

// ---------------------------------------------------------------------------------------------
// Struct flags
// ---------------------------------------------------------------------------------------------
enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
#define HOST_STRUCT_FLAG(Name, Value) STRUCT_##Name = Value,
	HOST_STRUCT_FLAGS(HOST_STRUCT_FLAG)
#undef HOST_STRUCT_FLAG
};
ENUM_CLASS_FLAGS(EStructFlags)

// Flags a struct hands down to structs derived from it.
#define STRUCT_Inherit (STRUCT_HasInstancedReference | STRUCT_Atomic)

// ---------------------------------------------------------------------------------------------
// Class-declaration macros, expanded by the generated body of every UCLASS.
// ---------------------------------------------------------------------------------------------
class UObject;
// Forward declarations are enough because the code below uses these types only through pointers
// and references, which keeps this low-level header free of their definitions.
class UClass;
class UScriptStruct;
class UEnum;
class FObjectInitializer;

// Accessors by type; the generated code specialises them for every reflected type.
template <class TClass>
UClass* StaticClass();
// Declared without a body, like its neighbours. Calling it for a type with no specialisation
// compiles but fails at link time.
template <class TStruct>
UScriptStruct* StaticStruct();
// The enum factories call this to find the UEnum for a member's type, so an enum used in a
// reflected member needs its specialisation.
template <typename TEnum>
UEnum* StaticEnum();

// The export macro of generated declarations in classes without a module API macro.
#ifndef NO_API
#define NO_API
#endif

// Tag type for the placement new that object construction uses on pre-zeroed memory.
enum EInternal
{
	// The value itself plays no part in construction. Only the pointer type EInternal* matters,
	// since it selects the operator new that DECLARE_CLASS defines.
	EC_InternalUseOnlyConstructor
};

// Gives a class its identity and its allocation rules. The class-scope operator new hides the
// global ones, so a plain new TClass does not compile; objects are built in place on given memory.
// The one-argument delete frees nothing, as that memory is not the class's own, and the
// two-argument form pairs with the placement new if a constructor throws. The expansion ends in a
// public section, which applies to whatever follows. UObject names itself as TSuperClass, so its
// Super is UObject and walking Super never ends in null.
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI)          \
private:                                                                                                  \
	TClass& operator=(TClass&&) = delete;                                                                 \
	TClass& operator=(const TClass&) = delete;                                                            \
                                                                                                          \
public:                                                                                                   \
	TRequiredAPI static UClass* GetPrivateStaticClass();                                                  \
	static constexpr EClassFlags StaticClassFlags = EClassFlags(TStaticFlags);                           \
	typedef TSuperClass Super;                                                                            \
	typedef TClass ThisClass;                                                                             \
	inline static UClass* StaticClass() { return GetPrivateStaticClass(); }                               \
	inline static const TCHAR* StaticPackage() { return TPackage; }                                       \
	inline static EClassCastFlags StaticClassCastFlags() { return TStaticCastFlags; }                     \
	inline void* operator new(const size_t InSize, EInternal* InMem) { (void)InSize; return (void*)InMem; } \
	inline void operator delete(void*, EInternal*) {}                                                     \
	inline void operator delete(void* InMem) { (void)InMem; }

// Object construction in place, on memory the object system allocated and zero-filled.
#define DEFINE_DEFAULT_CONSTRUCTOR_CALL(TClass)                                                           \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass; }

// For classes whose constructor takes the initializer; the variant above ignores it and calls the
// default constructor. Both define __DefaultConstructor with the same signature, so a class can
// use only one. That signature is the one GetPrivateStaticClassBody accepts as InClassConstructor.
// The cast to EInternal* selects the class's placement new, so the object is built at X.GetObj()
// without allocating, and DECLARE_CLASS must be present in the class or a base.
#define DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(TClass)                                        \
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) TClass(X); }

namespace HostCodeGen
{
	// The object an interface pointer belongs to (what _getUObject() returns).
	template <typename TInterface>
	UObject* InterfaceObject(const TInterface* Interface)
	{
		return const_cast<UObject*>(dynamic_cast<const UObject*>(Interface));
	}

	// True when T can be made from an object initializer: what a class without a constructor of its
	// own inherits from its parent in the generated code.
	template <typename T>
	struct THasObjectInitializerConstructor : std::is_constructible<T, const FObjectInitializer&>
	{
	};
} // namespace HostCodeGen

// The construction call of a class whose generated constructor follows its parent's: with an
// object initializer when the class can take one, the default constructor otherwise.
#define HOST_DEFINE_DEFAULT_CONSTRUCTOR_CALL_BY_SUPER(TClass)                                            \
	template <typename THostClass = TClass>                                                               \
	static void HostConstructInPlace(const FObjectInitializer& X)                                         \
	{                                                                                                     \
		if constexpr (HostCodeGen::THasObjectInitializerConstructor<THostClass>::value)                   \
		{                                                                                                 \
			new ((EInternal*)X.GetObj()) THostClass(X);                                                   \
		}                                                                                                 \
		else                                                                                              \
		{                                                                                                 \
			new ((EInternal*)X.GetObj()) THostClass;                                                      \
		}                                                                                                 \
	}                                                                                                     \
	static void __DefaultConstructor(const FObjectInitializer& X) { HostConstructInPlace<>(X); }
