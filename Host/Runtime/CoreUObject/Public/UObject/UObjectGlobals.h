// Creating, finding and destroying objects: NewObject, FObjectInitializer, GetDefault,
// StaticFindObject / FindObject, packages and garbage collection.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "Delegates/Delegate.h"

class UObject;
class UClass;
class UPackage;
class FOutputDevice;

COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);
COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogObj, Log, All);
COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogProperty, Log, All);
COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogGarbage, Log, All);
COREUOBJECT_API DECLARE_LOG_CATEGORY_EXTERN(LogScript, Log, All);

// Passed as an outer to the find functions: search every package. It converts to UObject* and to
// UPackage* alike, so it can be passed where only the forward declaration of UPackage is seen.
struct FAnyPackageOuter
{
	operator UObject*() const { return (UObject*)(PTRINT)-1; }
	operator UPackage*() const { return (UPackage*)(PTRINT)-1; }
};
#define ANY_PACKAGE (FAnyPackageOuter())

// Load flags accepted (and ignored beyond LOAD_NoWarn / LOAD_Quiet) by the load functions.
enum ELoadFlags
{
	LOAD_None = 0x00000000,
	LOAD_Async = 0x00000001,
	LOAD_NoWarn = 0x00000002,
	LOAD_EditorOnly = 0x00000004,
	LOAD_ResolvingDeferredExports = 0x00000008,
	LOAD_Verify = 0x00000010,
	LOAD_NoVerify = 0x00000080,
	LOAD_IsVerifying = 0x00000100,
	LOAD_DisableDependencyPreloading = 0x00001000,
	LOAD_Quiet = 0x00002000,
	LOAD_FindIfFail = 0x00004000,
	LOAD_MemoryReader = 0x00008000,
	LOAD_NoRedirects = 0x00010000,
	LOAD_ForDiff = 0x00020000,
	LOAD_PackageForPIE = 0x00080000,
	LOAD_DeferDependencyLoads = 0x00100000,
	LOAD_ForFileDiff = 0x00200000,
	LOAD_DisableCompileOnLoad = 0x00400000,
};

// Everything StaticConstructObject_Internal needs to make an object.
struct COREUOBJECT_API FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass);

	const UClass* Class;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None;
	bool bCopyTransientsFromClassDefaults = false;
	bool bAssumeTemplateIsArchetype = false;
	// An object whose property values the new object starts from (the class default object when null).
	UObject* Template = nullptr;
};

// The state of one object construction: the object being built, where its properties come from and
// the default subobjects derived classes asked for. Passed to every constructor that takes it;
// FObjectInitializer::Get() returns the innermost one from anywhere inside a constructor.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer();
	FObjectInitializer(UObject* InObj, UObject* InObjectArchetype, bool bInCopyTransientsFromClassDefaults,
		bool bInShouldInitializeProps);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	UObject* GetObj() const { return Obj; }
	UClass* GetClass() const;
	UObject* GetArchetype() const { return ObjectArchetype; }

	// The initializer of the innermost object under construction (checked: only valid inside a
	// constructor that the object system runs).
	static FObjectInitializer& Get();

	// Creates a default subobject named SubobjectName inside Outer. A derived class can replace its
	// class with SetDefaultSubobjectClass or suppress an optional one with DoNotCreateDefaultSubobject.
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
			CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, TReturnType::StaticClass(),
			TClassToConstructByDefault::StaticClass(), /*bIsRequired*/ true, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
			CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ false, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateEditorOnlyDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		return CreateDefaultSubobject<TReturnType>(Outer, SubobjectName, bTransient);
	}
	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType,
		UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName) const
	{
		return SetDefaultSubobjectClass(SubobjectName, T::StaticClass());
	}
	template <class T>
	const FObjectInitializer& SetDefaultSubobjectClass(const TCHAR* SubobjectName) const
	{
		return SetDefaultSubobjectClass(FName(SubobjectName), T::StaticClass());
	}
	const FObjectInitializer& SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const;
	const FObjectInitializer& DoNotCreateDefaultSubobject(FName SubobjectName) const;
	const FObjectInitializer& DoNotCreateDefaultSubobject(const TCHAR* SubobjectName) const
	{
		return DoNotCreateDefaultSubobject(FName(SubobjectName));
	}

	// Runs after the C++ constructor: starts non-native properties from the archetype and calls
	// PostInitProperties. Called by the object system, once.
	void PostConstructInit();

private:
	struct FOverride
	{
		FName Name;
		UClass* Class; // null: do not create
	};
	friend struct FObjectInitializerStack;

	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	// The initializer of the enclosing construction on this thread (see FObjectInitializerStack).
	FObjectInitializer* EnclosingInitializer = nullptr;
	bool bCopyTransientsFromClassDefaults = false;
	bool bShouldInitializePropsFromArchetype = false;
	bool bIsPostConstructDone = false;
	mutable TArray<FOverride> SubobjectOverrides;
};

// ---- construction ----
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);
COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter,
	const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr);

// "ClassName_N", unique in Parent: N counts per class from 0, as the engine numbers new objects.
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName BaseName = NAME_None);

COREUOBJECT_API UPackage* GetTransientPackage();
// The transient package as a UObject*, for default arguments in headers that only know UObject.
COREUOBJECT_API UObject* GetTransientOuterForNewObject();

// Checks that Class can be made as a T (a child of T::StaticClass()); logs and yields false if not.
COREUOBJECT_API bool CanCreateObjectAs(const UClass* Class, const UClass* RequiredClass);

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
	UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false)
{
	if (!CanCreateObjectAs(Class, T::StaticClass()))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer = GetTransientOuterForNewObject())
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr,
	bool bCopyTransientsFromClassDefaults = false)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* DuplicateObject(const T* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	return SourceObject ? static_cast<T*>(StaticDuplicateObject(SourceObject, Outer, Name)) : nullptr;
}

// ---- class default objects ----
COREUOBJECT_API UObject* GetClassDefaultObject(const UClass* Class);

template <class T>
const T* GetDefault()
{
	return static_cast<const T*>(GetClassDefaultObject(T::StaticClass()));
}
template <class T>
const T* GetDefault(const UClass* Class)
{
	return static_cast<const T*>(GetClassDefaultObject(Class));
}
template <class T>
T* GetMutableDefault()
{
	return static_cast<T*>(GetClassDefaultObject(T::StaticClass()));
}
template <class T>
T* GetMutableDefault(const UClass* Class)
{
	return static_cast<T*>(GetClassDefaultObject(Class));
}

// ---- finding ----
// Name is a plain name inside InOuter, a dotted path below it, or with a null outer or ANY_PACKAGE
// a full path such as "/Script/VaroSystem.BaseSpawn" ("Class'/Script/...'" is accepted too).
// Types still queued for registration are registered first.
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false,
	bool AnyPackage = false, EObjectFlags ExclusiveFlags = RF_NoFlags,
	EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName,
	bool ExactClass = false, bool AnyPackage = false, EObjectFlags ExclusiveFlags = RF_NoFlags,
	EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, ExactClass));
}
template <class T>
T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return static_cast<T*>(StaticFindObjectChecked(T::StaticClass(), Outer, Name, ExactClass));
}
template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, bool AnyPackage = false,
	EObjectFlags ExclusiveFlags = RF_NoFlags)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, AnyPackage, ExclusiveFlags));
}

// The host has no package files: loading finds an object that exists already and warns otherwise.
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name,
	const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name,
	const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None);
template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags));
}
template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags);
}

// ---- packages ----
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName);

// ---- destruction ----
// Frees every pending-kill object that has none of KeepFlags, together with the objects inside it
// and the instances of a freed class. Reflected references to a freed object (object properties,
// also inside structs and arrays) are set to null first, as the engine's collector does; raw C++
// pointers are not touched.
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();

// True while the object system runs the constructor of some object on this thread.
COREUOBJECT_API bool IsInConstructor();

// ---- notifications ----
struct FPropertyChangedEvent;

struct COREUOBJECT_API FCoreUObjectDelegates
{
#if WITH_EDITOR
	// Broadcast by UObject::PostEditChangeProperty: an editor change set a property of the object.
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnObjectPropertyChanged, UObject*, struct FPropertyChangedEvent&);
	static FOnObjectPropertyChanged OnObjectPropertyChanged;
#endif
};
