// Reflection markers, object/class/property flags and the class-declaration macros that
// the header tool's generated code expands inside every reflected type.
#pragma once

#include "CoreMinimal.h"

#include <type_traits>

// ---------------------------------------------------------------------------------------------
// Markers. The header tool reads them; the compiler sees nothing but the per-line macros of the
// matching .generated.h file.
// ---------------------------------------------------------------------------------------------
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)

#define UPROPERTY(...)
#define UFUNCTION(...)
#define USTRUCT(...)
#define UMETA(...)
#define UPARAM(...)
#define UENUM(...)
#define UDELEGATE(...)
#define UCLASS(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _PROLOG)
#define UINTERFACE(...) UCLASS()

#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY);
#define GENERATED_BODY_LEGACY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY_LEGACY);
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY_LEGACY()
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()

// ---------------------------------------------------------------------------------------------
// Object flags
// ---------------------------------------------------------------------------------------------
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_MarkAsNative = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_MarkAsRootSet = 0x00000080,
	RF_TagGarbageTemp = 0x00000100,
	RF_NeedInitialization = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_KeepForCooker = 0x00000800,
	RF_NeedPostLoad = 0x00001000,
	RF_NeedPostLoadSubobjects = 0x00002000,
	RF_NewerVersionExists = 0x00004000,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_BeingRegenerated = 0x00020000,
	RF_DefaultSubObject = 0x00040000,
	RF_WasLoaded = 0x00080000,
	RF_TextExportTransient = 0x00100000,
	RF_LoadCompleted = 0x00200000,
	RF_InheritableComponentTemplate = 0x00400000,
	RF_DuplicateTransient = 0x00800000,
	RF_StrongRefOnFrame = 0x01000000,
	RF_NonPIEDuplicateTransient = 0x02000000,
	RF_Dynamic = 0x04000000,
	RF_WillBeLoaded = 0x08000000,
};
// Masks of object flags.
#define RF_AllFlags ((EObjectFlags)0x0fffffff)
#define RF_Load ((EObjectFlags)(RF_Public | RF_Standalone | RF_Transactional | RF_ClassDefaultObject | RF_ArchetypeObject | RF_DefaultSubObject | RF_TextExportTransient | RF_InheritableComponentTemplate | RF_DuplicateTransient | RF_NonPIEDuplicateTransient))
#define RF_PropagateToSubObjects ((EObjectFlags)(RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient))

// Flags the object system keeps beside each object rather than inside it.
enum class EInternalObjectFlags : int32
{
	None = 0,
	Native = 1 << 25,
	Async = 1 << 26,
	AsyncLoading = 1 << 27,
	Unreachable = 1 << 28,
	PendingKill = 1 << 29,
	RootSet = 1 << 30,
	GarbageCollectionKeepFlags = Native | Async | AsyncLoading,
	AllFlags = Native | Async | AsyncLoading | Unreachable | PendingKill | RootSet,
};
constexpr inline EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) | int32(B)); }
constexpr inline EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B) { return EInternalObjectFlags(int32(A) & int32(B)); }
constexpr inline EInternalObjectFlags operator~(EInternalObjectFlags A) { return EInternalObjectFlags(~int32(A)); }
constexpr inline EInternalObjectFlags& operator|=(EInternalObjectFlags& A, EInternalObjectFlags B) { return A = A | B; }
constexpr inline EInternalObjectFlags& operator&=(EInternalObjectFlags& A, EInternalObjectFlags B) { return A = A & B; }
constexpr inline bool operator!(EInternalObjectFlags A) { return int32(A) == 0; }

// Options of UObject::Rename.
typedef uint32 ERenameFlags;
#define REN_None (0x0000)
#define REN_ForceNoResetLoaders (0x0001)
#define REN_Test (0x0002)
#define REN_DoNotDirty (0x0004)
#define REN_DontCreateRedirectors (0x0010)
#define REN_NonTransactional (0x0020)
#define REN_ForceGlobalUnique (0x0040)
#define REN_SkipGeneratedClasses (0x0080)

constexpr inline EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
constexpr inline EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
constexpr inline EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }
constexpr inline EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
constexpr inline EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

// ---------------------------------------------------------------------------------------------
// Class flags
// ---------------------------------------------------------------------------------------------
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_MatchedSerializers = 0x00000020u,
	CLASS_ProjectUserConfig = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_ReplicationDataIsSetUp = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_LayoutChanging = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};
constexpr inline EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
constexpr inline EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }
constexpr inline EClassFlags operator~(EClassFlags A) { return EClassFlags(~uint32(A)); }
constexpr inline EClassFlags& operator|=(EClassFlags& A, EClassFlags B) { return A = A | B; }
constexpr inline EClassFlags& operator&=(EClassFlags& A, EClassFlags B) { return A = A & B; }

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
	CASTCLASS_None = 0x0000000000000000ull,
};
constexpr inline EClassCastFlags operator|(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) | uint64(B)); }
constexpr inline EClassCastFlags operator&(EClassCastFlags A, EClassCastFlags B) { return EClassCastFlags(uint64(A) & uint64(B)); }
constexpr inline EClassCastFlags& operator|=(EClassCastFlags& A, EClassCastFlags B) { return A = A | B; }

// ---------------------------------------------------------------------------------------------
// Property flags
// ---------------------------------------------------------------------------------------------
enum EPropertyFlags : uint64
{
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
	CPF_UObjectWrapper = 0x0004000000000000ull,
	CPF_HasGetValueTypeHash = 0x0008000000000000ull,
	CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull,
	CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull,
	CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull,
	CPF_SkipSerialization = 0x0080000000000000ull,
};
constexpr inline EPropertyFlags operator|(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) | uint64(B)); }
constexpr inline EPropertyFlags operator&(EPropertyFlags A, EPropertyFlags B) { return EPropertyFlags(uint64(A) & uint64(B)); }
constexpr inline EPropertyFlags operator~(EPropertyFlags A) { return EPropertyFlags(~uint64(A)); }
constexpr inline EPropertyFlags& operator|=(EPropertyFlags& A, EPropertyFlags B) { return A = A | B; }
constexpr inline EPropertyFlags& operator&=(EPropertyFlags& A, EPropertyFlags B) { return A = A & B; }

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
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_NoExport = 0x00000008,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	STRUCT_RequiredAPI = 0x00000200,
	STRUCT_NetSerializeNative = 0x00000400,
	STRUCT_SerializeNative = 0x00000800,
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
	STRUCT_PostSerializeNative = 0x00040000,
	STRUCT_SerializeFromMismatchedTag = 0x00080000,
	STRUCT_NetDeltaSerializeNative = 0x00100000,
	STRUCT_PostScriptConstruct = 0x00200000,
	STRUCT_NetSharedSerialization = 0x00400000,
	STRUCT_Trashed = 0x00800000,
};
constexpr inline EStructFlags operator|(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) | uint32(B)); }
constexpr inline EStructFlags operator&(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) & uint32(B)); }

// Flags a struct hands down to structs derived from it.
#define STRUCT_Inherit (STRUCT_HasInstancedReference | STRUCT_Atomic)

// ---------------------------------------------------------------------------------------------
// Class-declaration macros, expanded by the generated body of every UCLASS.
// ---------------------------------------------------------------------------------------------
class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class FObjectInitializer;

// Accessors by type; the generated code specialises them for every reflected type.
template <class TClass>
UClass* StaticClass();
template <class TStruct>
UScriptStruct* StaticStruct();
template <typename TEnum>
UEnum* StaticEnum();

// The export macro of generated declarations in classes without a module API macro.
#ifndef NO_API
#define NO_API
#endif

// Tag type for the placement new that object construction uses on pre-zeroed memory.
enum EInternal
{
	EC_InternalUseOnlyConstructor
};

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
