// The classes of the object system itself (Object, Field, Struct, ScriptStruct, Class, Function,
// Enum, Package in "/Script/CoreUObject"), made by hand: the class of a class is Class, so these
// objects must exist before the generic registration can make any other.
#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"

namespace
{
	// These values index both CoreClassInfos and GCoreClasses, so the rows of the table must stay
	// in this order. A parent also comes before its children (Struct is 2, its child Class is 4),
	// because Bootstrap constructs and links the classes in index order. NumCoreClasses must stay
	// last, as it sizes both arrays.
	enum ECoreClass
	{
		CoreObject,
		CoreField,
		CoreStruct,
		CoreScriptStruct,
		CoreClass,
		CoreFunction,
		CoreEnum,
		CorePackage,
		NumCoreClasses
	};

	struct FCoreClassInfo
	{
		const TCHAR* Name;
		// Size and alignment describe an instance of the class, not the UClass object that stands
		// for it.
		int32 Size;
		int32 Alignment;
		UClass::ClassConstructorType Constructor;
		int32 SuperIndex; // INDEX_NONE for Object
		EClassFlags Flags;
	};

	constexpr EClassFlags CoreFlags = CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers | CLASS_Constructed;

	// One line per class: its registered name, its C++ layout and constructor, its parent.
	const FCoreClassInfo CoreClassInfos[NumCoreClasses] = {
		{TEXT("Object"), sizeof(UObject), alignof(UObject), &UObject::__DefaultConstructor, INDEX_NONE, CoreFlags},
		{TEXT("Field"), sizeof(UField), alignof(UField), &UField::__DefaultConstructor, CoreObject, CoreFlags | CLASS_Abstract},
		{TEXT("Struct"), sizeof(UStruct), alignof(UStruct), &UStruct::__DefaultConstructor, CoreField, CoreFlags},
		{TEXT("ScriptStruct"), sizeof(UScriptStruct), alignof(UScriptStruct), &UScriptStruct::__DefaultConstructor,
			CoreStruct, CoreFlags},
		{TEXT("Class"), sizeof(UClass), alignof(UClass), &UClass::__DefaultConstructor, CoreStruct, CoreFlags},
		{TEXT("Function"), sizeof(UFunction), alignof(UFunction), &UFunction::__DefaultConstructor, CoreStruct, CoreFlags},
		{TEXT("Enum"), sizeof(UEnum), alignof(UEnum), &UEnum::__DefaultConstructor, CoreField, CoreFlags},
		{TEXT("Package"), sizeof(UPackage), alignof(UPackage), &UPackage::__DefaultConstructor, CoreObject, CoreFlags},
	};

	// Null until Bootstrap runs. The CoreObject slot doubles as the mark that Bootstrap has
	// started.
	UClass* GCoreClasses[NumCoreClasses] = {};

	constexpr EObjectFlags CoreObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative;

	// Breaks a circle: a class object needs its class, its parent and its package, and the package
	// needs its class. Addresses are therefore fixed first, and the constructors run later in that
	// same memory, which keeps every pointer taken in between valid.
	void Bootstrap()
	{
		if (GCoreClasses[CoreObject])
		{
			return; // done, or under way (callers then only keep the pointer)
		}
		FObjectRegistry& Registry = FObjectRegistry::Get();

		// 1. Memory for every class object, so each can name its class and parent.
		for (int32 Index = 0; Index < NumCoreClasses; ++Index)
		{
			// No constructor has run yet, so until the placement new below these pointers serve as
			// addresses only. The alignment is at least 16: an alignof of 8 gives 16, an alignof
			// of 32 stays 32.
			GCoreClasses[Index] = static_cast<UClass*>(FMemory::MallocZeroed(sizeof(UClass), alignof(UClass) > 16 ? alignof(UClass) : 16));
		}
		UClass* ClassClass = GCoreClasses[CoreClass];

		// 2. The package they live in, registered first (it is their outer).
		const FName PackageName(TEXT("/Script/CoreUObject"));
		// Only the memory and the registration are made here; the UPackage constructor waits for
		// step 4, when its class is complete. The outer is null because a package is the top of
		// its outer chain.
		UObjectBase* PackageMemory = FUObjectAllocator::AllocateAndRegister(GCoreClasses[CorePackage], nullptr, PackageName,
			RF_Public, sizeof(UPackage), alignof(UPackage), EInternalObjectFlags::RootSet);
		UPackage* Package = reinterpret_cast<UPackage*>(PackageMemory);

		// 3. The class objects.
		for (int32 Index = 0; Index < NumCoreClasses; ++Index)
		{
			const FCoreClassInfo& Info = CoreClassInfos[Index];
			UClass* Memory = GCoreClasses[Index];
			const FName Name(Info.Name);
			Registry.Add(reinterpret_cast<UObjectBase*>(Memory), Name, PackageMemory, EInternalObjectFlags::RootSet);
			// The constructor call below takes no arguments, so class, outer, name and flags are
			// handed over here, just before it. Name and outer must match those given to the
			// registry. For the CoreClass entry, Memory and ClassClass are the same address: Class
			// is its own class.
			FUObjectAllocator::BeginConstruction(
				reinterpret_cast<UObjectBase*>(Memory), ClassClass, reinterpret_cast<UObject*>(Package), Name, CoreObjectFlags);
			UClass* Class = new ((EInternal*)Memory) UClass();
			Class->bHasNativeLayout = true;
			Class->PropertiesSize = Info.Size;
			Class->MinAlignment = Info.Alignment;
			Class->ClassConstructor = Info.Constructor;
			Class->ClassFlags = Info.Flags;
			// The parent has already been constructed, since its index is lower: Enum (6) takes
			// Field (1) from an earlier pass.
			Class->SetSuperStruct(Info.SuperIndex == INDEX_NONE ? nullptr : GCoreClasses[Info.SuperIndex]);
		}
		// A second loop, so that linking starts only when all the core classes have been
		// constructed and have their parents. Index order links a parent before its children.
		for (UClass* Class : GCoreClasses)
		{
			Class->ClassWithin = GCoreClasses[CoreObject];
			Class->StaticLink();
		}

		// 4. The package object itself.
		FUObjectAllocator::BeginConstruction(PackageMemory, GCoreClasses[CorePackage], nullptr, PackageName, RF_Public);
		// Constructed at the address that the class objects already hold as their outer.
		Package = new ((EInternal*)PackageMemory) UPackage();
		Package->SetPackageFlags(PKG_CompiledIn);
	}

	// A call made while Bootstrap is still running may get a class whose constructor has not run
	// yet; such a caller may store the pointer but not read through it.
	UClass* GetCoreClass(ECoreClass Which)
	{
		Bootstrap();
		return GCoreClasses[Which];
	}
} // namespace

// Each intrinsic class's StaticClass (its slot of the bootstrap table) and what generated code
// names for properties that refer to it.
#define HOST_CORE_CLASS_ACCESSORS(TClass, Which)                                                    \
	UClass* TClass::GetPrivateStaticClass()                                                         \
	{                                                                                               \
		return GetCoreClass(Which);                                                                 \
	}                                                                                               \
	template <>                                                                                     \
	COREUOBJECT_API UClass* StaticClass<TClass>()                                                   \
	{                                                                                               \
		return TClass::StaticClass();                                                               \
	}                                                                                               \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass##_NoRegister() { return TClass::StaticClass(); } \
	COREUOBJECT_API UClass* Z_Construct_UClass_##TClass() { return TClass::StaticClass(); }

HOST_CORE_CLASS_ACCESSORS(UObject, CoreObject)
HOST_CORE_CLASS_ACCESSORS(UField, CoreField)
HOST_CORE_CLASS_ACCESSORS(UStruct, CoreStruct)
HOST_CORE_CLASS_ACCESSORS(UScriptStruct, CoreScriptStruct)
HOST_CORE_CLASS_ACCESSORS(UClass, CoreClass)
HOST_CORE_CLASS_ACCESSORS(UFunction, CoreFunction)
HOST_CORE_CLASS_ACCESSORS(UEnum, CoreEnum)
HOST_CORE_CLASS_ACCESSORS(UPackage, CorePackage)

#undef HOST_CORE_CLASS_ACCESSORS

void HostCastCheckedFailed(const UObject* Src, const UClass* Target, bool bWasNull)
{
	// A null source has no object to name, so it gets a message of its own. A null Target prints
	// as "?" in both.
	if (bWasNull)
	{
		checkf(false, TEXT("Cast of nullptr to %s failed"), Target ? *Target->GetName() : TEXT("?"));
	}
	checkf(false, TEXT("Cast of %s to %s failed"), *GetFullNameSafe(Src), Target ? *Target->GetName() : TEXT("?"));
}
