#include "UObject/UObjectGlobals.h"

#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/HostCodeGen.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializerStack.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogGarbage);
DEFINE_LOG_CATEGORY(LogScript);

namespace
{
	thread_local std::vector<FObjectInitializer*> GInitializers;
	bool GIsCollectingGarbage = false;

	UObject* AsObject(UObjectBase* Object)
	{
		return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Object));
	}

	bool IsTypeObject(const UObject* Object)
	{
		return Object->IsA(UField::StaticClass());
	}

	// Properties declared by classes that are not native (script classes): the native
	// constructor knows nothing of them.
	template <typename FVisit>
	void ForEachNonNativeProperty(const UClass* Class, FVisit&& Visit)
	{
		for (const UClass* Current = Class; Current && !Current->HasAnyClassFlags(CLASS_Native);
			 Current = Current->GetSuperClass())
		{
			for (TFieldIterator<FProperty> It(Current, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				Visit(*It);
			}
		}
	}

	bool HoldsInstancedReference(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference);
	}

	// Copies every property of Class from Source to Dest, except references to per-instance
	// subobjects (the constructor made those for Dest). With TransientSource, transient properties
	// come from there instead (a duplicate takes them from the class defaults, not the original).
	void CopyPropertiesFrom(UObject* Dest, const UObject* Source, const UClass* Class, const UObject* TransientSource = nullptr)
	{
		constexpr uint64 TransientFlags = CPF_Transient | CPF_DuplicateTransient | CPF_NonPIEDuplicateTransient;
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (HoldsInstancedReference(Property))
			{
				continue;
			}
			const bool bFromTransientSource = TransientSource && Property->HasAnyPropertyFlags(TransientFlags);
			Property->CopyCompleteValue_InContainer(Dest, bFromTransientSource ? TransientSource : Source);
		}
	}

	// ---- the reference sweep of CollectGarbage ----
	void NullReferencesInValue(const FProperty* Property, void* Value, const std::unordered_set<const UObject*>& Doomed);

	void NullReferencesInStruct(const UStruct* Struct, void* Container, const std::unordered_set<const UObject*>& Doomed)
	{
		for (FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				NullReferencesInValue(Property, Property->ContainerPtrToValuePtr<void>(Container, Index), Doomed);
			}
		}
	}

	void NullReferencesInValue(const FProperty* Property, void* Value, const std::unordered_set<const UObject*>& Doomed)
	{
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Value);
			if (Referenced && Doomed.count(Referenced))
			{
				ObjectProperty->SetObjectPropertyValue(Value, nullptr);
			}
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			if (StructProperty->Struct)
			{
				NullReferencesInStruct(StructProperty->Struct, Value, Doomed);
			}
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(ArrayProperty, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				NullReferencesInValue(ArrayProperty->Inner, Helper.GetRawPtr(Index), Doomed);
			}
		}
	}

	int32 DepthOf(const UObject* Object)
	{
		int32 Depth = 0;
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			++Depth;
		}
		return Depth;
	}
} // namespace

// =============================================================================================
// FObjectInitializerStack
// =============================================================================================
void FObjectInitializerStack::Push(FObjectInitializer* Initializer)
{
	GInitializers.push_back(Initializer);
}

void FObjectInitializerStack::Pop(FObjectInitializer* Initializer)
{
	auto Found = std::find(GInitializers.rbegin(), GInitializers.rend(), Initializer);
	if (Found != GInitializers.rend())
	{
		GInitializers.erase(std::next(Found).base());
	}
}

FObjectInitializer* FObjectInitializerStack::Top()
{
	return GInitializers.empty() ? nullptr : GInitializers.back();
}

FObjectInitializer* FObjectInitializerStack::FindFor(const UObject* Object)
{
	for (auto It = GInitializers.rbegin(); It != GInitializers.rend(); ++It)
	{
		if ((*It)->GetObj() == Object)
		{
			return *It;
		}
	}
	return nullptr;
}

bool FObjectInitializerStack::IsEmpty()
{
	return GInitializers.empty();
}

bool IsInConstructor()
{
	return !FObjectInitializerStack::IsEmpty();
}

// =============================================================================================
// FObjectInitializer
// =============================================================================================
FObjectInitializer::FObjectInitializer() = default;

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype,
	bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializeProps)
	: Obj(InObj)
	, ObjectArchetype(InObjectArchetype)
	, bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults)
	, bShouldInitializePropsFromArchetype(bInShouldInitializeProps)
{
	FObjectInitializerStack::Push(this);
}

FObjectInitializer::~FObjectInitializer()
{
	if (Obj)
	{
		FObjectInitializerStack::Pop(this);
	}
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Top = FObjectInitializerStack::Top();
	checkf(Top, TEXT("No object initializer found: FObjectInitializer::Get() is only valid inside a constructor run by NewObject"));
	return *Top;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType,
	UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	if (!Outer)
	{
		Outer = Obj;
	}
	if (SubobjectFName.IsNone())
	{
		UE_LOG(LogObj, Error, TEXT("Default subobjects of %s need a name"), *GetNameSafe(Outer));
		return nullptr;
	}
	UClass* ClassToCreate = ClassToCreateByDefault;
	for (const FOverride& Override : SubobjectOverrides)
	{
		if (Override.Name != SubobjectFName)
		{
			continue;
		}
		if (!Override.Class)
		{
			if (!bIsRequired)
			{
				return nullptr;
			}
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s is required and cannot be left out"),
				*SubobjectFName.ToString(), *GetNameSafe(Outer));
		}
		else if (Override.Class->IsChildOf(ReturnType))
		{
			ClassToCreate = Override.Class;
		}
		else
		{
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is not a %s"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), *Override.Class->GetName(), *ReturnType->GetName());
		}
	}
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		if (bIsRequired)
		{
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is abstract"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), ClassToCreate ? *ClassToCreate->GetName() : TEXT("None"));
		}
		return nullptr;
	}
	if (UObject* Existing = StaticFindObjectFastInternal(nullptr, Outer, SubobjectFName))
	{
		UE_LOG(LogObj, Error, TEXT("Default subobject %s already exists in %s"), *SubobjectFName.ToString(),
			*Outer->GetFullName());
		return Existing->IsA(ReturnType) ? Existing : nullptr;
	}

	EObjectFlags SubobjectFlags = Outer->GetMaskedFlags(RF_PropagateToSubObjects) | RF_DefaultSubObject;
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	if (Outer->HasAnyFlags(RF_ClassDefaultObject))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}

	// The same-named subobject of the outer's archetype holds the defaults (edited in a script
	// class's default object, for instance).
	UObject* Template = nullptr;
	if (Outer == Obj && ObjectArchetype)
	{
		UObject* Candidate = StaticFindObjectFastInternal(nullptr, ObjectArchetype, SubobjectFName);
		if (Candidate && Candidate->GetClass() == ClassToCreate)
		{
			Template = Candidate;
		}
	}

	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = Outer;
	Params.Name = SubobjectFName;
	Params.SetFlags = SubobjectFlags;
	Params.Template = Template;
	return StaticConstructObject_Internal(Params);
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const
{
	for (FOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectName)
		{
			Override.Class = Class;
			return *this;
		}
	}
	SubobjectOverrides.Add(FOverride{SubobjectName, Class});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	return SetDefaultSubobjectClass(SubobjectName, nullptr);
}

void FObjectInitializer::PostConstructInit()
{
	if (bIsPostConstructDone || !Obj)
	{
		return;
	}
	bIsPostConstructDone = true;
	UClass* Class = Obj->GetClass();

	// Properties of script classes were not made by any constructor.
	ForEachNonNativeProperty(Class, [this](FProperty* Property) { Property->InitializeValue_InContainer(Obj); });

	if (bShouldInitializePropsFromArchetype && ObjectArchetype && ObjectArchetype != Obj)
	{
		UClass* ArchetypeClass = ObjectArchetype->GetClass();
		const bool bArchetypeIsOwnDefault = ObjectArchetype == Class->GetDefaultObject(false);
		if (Obj->HasAnyFlags(RF_ClassDefaultObject))
		{
			// A default object starts from its parent's; native parents' values came from the constructor.
			if (!ArchetypeClass->HasAnyClassFlags(CLASS_Native))
			{
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass);
			}
		}
		else if (!bArchetypeIsOwnDefault || !Class->HasAnyClassFlags(CLASS_Native))
		{
			// An explicit template, or the default object of a script class: start from all its values.
			if (Class->IsChildOf(ArchetypeClass))
			{
				const UObject* ClassDefaults = bCopyTransientsFromClassDefaults ? Class->GetDefaultObject(false) : nullptr;
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass, ClassDefaults == Obj ? nullptr : ClassDefaults);
			}
			else
			{
				UE_LOG(LogUObjectGlobals, Warning, TEXT("Template %s for %s is of an unrelated class; not used"),
					*ObjectArchetype->GetFullName(), *Obj->GetFullName());
			}
		}
	}

	Obj->ClearFlags(RF_NeedInitialization);
	Obj->PostInitProperties();
	if (Obj->HasAnyFlags(RF_ClassDefaultObject))
	{
		Obj->PostCDOContruct();
	}
}

// =============================================================================================
// Construction
// =============================================================================================
FStaticConstructObjectParameters::FStaticConstructObjectParameters(const UClass* InClass)
	: Class(InClass)
{
}

bool CanCreateObjectAs(const UClass* Class, const UClass* RequiredClass)
{
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given (expected a %s)"),
			RequiredClass ? *RequiredClass->GetName() : TEXT("class"));
		return false;
	}
	if (RequiredClass && !Class->IsChildOf(RequiredClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *RequiredClass->GetName());
		return false;
	}
	return true;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: no class given"));
		return nullptr;
	}
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class is abstract"),
			*Class->GetName());
		return nullptr;
	}
	if (!Class->ClassConstructor)
	{
		Class->Bind();
		if (!Class->ClassConstructor)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class has no constructor"),
				*Class->GetName());
			return nullptr;
		}
	}

	UObject* Outer = Params.Outer;
	if ((UObject*)Outer == (UObject*)ANY_PACKAGE)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s inside ANY_PACKAGE"), *Class->GetName());
		return nullptr;
	}
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Object of class %s made without an outer; it goes into the transient package"),
			*Class->GetName());
		Outer = GetTransientPackage();
	}

	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (UObject* Existing = StaticFindObjectFastInternal(nullptr, Outer, Name))
	{
		const FName UniqueName = MakeUniqueObjectName(Outer, Class, Name);
		UE_LOG(LogUObjectGlobals, Warning, TEXT("%s already exists; the new %s is named %s"), *Existing->GetFullName(),
			*Class->GetName(), *UniqueName.ToString());
		Name = UniqueName;
	}

	// The archetype must exist before this object's memory is taken (making it may construct objects).
	UObject* Archetype = Params.Template;
	if (!Archetype)
	{
		if (bIsDefaultObject)
		{
			UClass* SuperClass = Class->GetSuperClass();
			Archetype = SuperClass ? SuperClass->GetDefaultObject() : nullptr;
		}
		else
		{
			Archetype = Class->GetDefaultObject();
		}
	}

	EObjectFlags Flags = Params.SetFlags | RF_NeedInitialization;
	// Not constructed yet: only the address is wanted (UObjectBase sits at the start of every object).
	UObject* Obj = reinterpret_cast<UObject*>(FUObjectAllocator::AllocateAndRegister(Class, Outer, Name, Flags,
		Class->GetPropertiesSize(), Class->GetMinAlignment(), Params.InternalSetFlags));
	if (bIsDefaultObject)
	{
		// Visible as the default object while its own constructor runs.
		Class->ClassDefaultObject = Obj;
	}
	{
		FObjectInitializer Initializer(Obj, Archetype, Params.bCopyTransientsFromClassDefaults, true);
		(*Class->ClassConstructor)(Initializer);
		Initializer.PostConstructInit();
	}
	return Obj;
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask,
	UClass* DestClass)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	UClass* Class = DestClass ? DestClass : SourceObject->GetClass();
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = DestOuter;
	Params.Name = DestName;
	Params.SetFlags = SourceObject->GetMaskedFlags(FlagMask) & ~(RF_ClassDefaultObject | RF_ArchetypeObject);
	Params.Template = const_cast<UObject*>(SourceObject);
	return StaticConstructObject_Internal(Params);
}

FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName BaseName)
{
	UClass* CountingClass = const_cast<UClass*>(Class);
	const FString Base = BaseName.IsNone() ? (Class ? Class->GetName() : FString(TEXT("Object"))) : BaseName.ToString();
	for (;;)
	{
		const int32 Number = CountingClass ? CountingClass->ClassUnique++ : 0;
		const FName Candidate(*FString::Printf(TEXT("%s_%d"), *Base, Number));
		if (!FObjectRegistry::Get().FindInOuter((const UObjectBase*)Parent, Candidate))
		{
			return Candidate;
		}
		if (!CountingClass)
		{
			return Candidate;
		}
	}
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = nullptr;
	if (!TransientPackage)
	{
		TransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		TransientPackage->SetFlags(RF_Transient);
		TransientPackage->AddToRoot();
	}
	return TransientPackage;
}

UObject* GetTransientOuterForNewObject()
{
	return GetTransientPackage();
}

UObject* GetClassDefaultObject(const UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}

// =============================================================================================
// Finding
// =============================================================================================
namespace
{
	bool MatchesClass(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}

	// Strips "Class'Path'" or Class'"Path"' down to Path, and surrounding quotes.
	FString StripObjectReference(const TCHAR* Name)
	{
		FString Path(Name);
		Path.TrimStartAndEndInline();
		int32 FirstQuote = INDEX_NONE;
		if (Path.FindChar(TEXT('\''), FirstQuote) && Path.EndsWith(TEXT("'")) && FirstQuote < Path.Len() - 1)
		{
			Path = Path.Mid(FirstQuote + 1, Path.Len() - FirstQuote - 2);
		}
		if (Path.Len() >= 2 && Path.StartsWith(TEXT("\"")) && Path.EndsWith(TEXT("\"")))
		{
			Path = Path.Mid(1, Path.Len() - 2);
		}
		return Path;
	}

	// Follows "A.B:C" from Start (null: the top level). Every step but the last may be any class.
	UObject* ResolvePath(const UObject* Start, const FString& Path, const UClass* Class, bool bExactClass)
	{
		TArray<FString> Parts;
		const TCHAR* Delimiters[] = {TEXT("."), TEXT(":")};
		Path.ParseIntoArray(Parts, Delimiters, 2, true);
		if (Parts.Num() == 0)
		{
			return nullptr;
		}
		const UObjectBase* Current = (const UObjectBase*)Start;
		for (int32 Index = 0; Index < Parts.Num(); ++Index)
		{
			UObjectBase* Next = FObjectRegistry::Get().FindInOuter(Current, FName(*Parts[Index]));
			if (!Next)
			{
				return nullptr;
			}
			Current = Next;
		}
		UObject* Found = AsObject(const_cast<UObjectBase*>(Current));
		return MatchesClass(Found, Class, bExactClass) ? Found : nullptr;
	}
} // namespace

UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName, bool ExactClass,
	bool AnyPackage, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	auto IsAcceptable = [&](UObject* Object) {
		return Object && MatchesClass(Object, Class, ExactClass) && !Object->HasAnyFlags(ExclusiveFlags)
			&& !Object->HasAnyInternalFlags(ExclusiveInternalFlags);
	};
	if (AnyPackage || (const UObject*)InOuter == (const UObject*)ANY_PACKAGE)
	{
		UObject* Result = nullptr;
		FObjectRegistry::Get().ForEachNamed(InName, [&](UObjectBase* Candidate) {
			UObject* Object = AsObject(Candidate);
			// Prefer objects that sit directly in a package (the engine's top-level assets and types).
			if (IsAcceptable(Object) && (!Result || (!Result->GetOuter() || !Result->GetOuter()->IsA<UPackage>())))
			{
				Result = Object;
			}
		});
		return Result;
	}
	UObject* Object = AsObject(FObjectRegistry::Get().FindInOuter((const UObjectBase*)InOuter, InName));
	return IsAcceptable(Object) ? Object : nullptr;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage,
	EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	ProcessNewlyLoadedUObjects();
	return StaticFindObjectFastInternal(Class, InOuter, InName, ExactClass, AnyPackage, ExclusiveFlags,
		ExclusiveInternalFlags);
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	ProcessNewlyLoadedUObjects();
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path = StripObjectReference(Name);
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		return nullptr;
	}
	const bool bIsPath = Path.Contains(TEXT(".")) || Path.Contains(TEXT(":"));
	if ((UObject*)InOuter == (UObject*)ANY_PACKAGE)
	{
		return bIsPath ? ResolvePath(nullptr, Path, Class, ExactClass)
					   : StaticFindObjectFastInternal(Class, nullptr, FName(*Path), ExactClass, true);
	}
	if (!bIsPath)
	{
		return StaticFindObjectFastInternal(Class, InOuter, FName(*Path), ExactClass);
	}
	return ResolvePath(InOuter, Path, Class, ExactClass);
}

UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object '%s %s.%s'"), Class ? *Class->GetName() : TEXT("Object"),
		InOuter && (UObject*)InOuter != (UObject*)ANY_PACKAGE ? *InOuter->GetPathName() : TEXT("None"), Name ? Name : TEXT(""));
	return Result;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	(void)Filename;
	UObject* Result = StaticFindObject(Class, InOuter, Name);
	if (!Result && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"),
			Name ? Name : TEXT(""));
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadClass: %s is not a child class of %s"), *Class->GetPathName(),
			*BaseClass->GetPathName());
		return nullptr;
	}
	return Class;
}

// =============================================================================================
// Packages
// =============================================================================================
UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	UObject* Found = StaticFindObjectFastInternal(UPackage::StaticClass(), InOuter, FName(PackageName));
	return static_cast<UPackage*>(Found);
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	return CreatePackage(nullptr, PackageName);
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	FName Name;
	if (PackageName && *PackageName)
	{
		Name = FName(PackageName);
		if (UPackage* Existing = FindPackage(InOuter, PackageName))
		{
			return Existing;
		}
	}
	else
	{
		Name = MakeUniqueObjectName(InOuter, UPackage::StaticClass(), FName(TEXT("/Temp/Untitled")));
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Outer = InOuter;
	Params.Name = Name;
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

// =============================================================================================
// Garbage collection
// =============================================================================================
bool IsGarbageCollecting()
{
	return GIsCollectingGarbage;
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	(void)bPerformFullPurge;
	if (GIsCollectingGarbage)
	{
		return;
	}
	GIsCollectingGarbage = true;
	FObjectRegistry& Registry = FObjectRegistry::Get();

	std::unordered_set<const UObject*> Doomed;
	for (int32 Index = 0; Index < Registry.Num(); ++Index)
	{
		FObjectRegistryItem* Item = Registry.GetItem(Index);
		if (Item->Object && Item->IsPendingKill() && !Item->IsRootSet())
		{
			UObject* Object = AsObject(Item->Object);
			if (!Object->HasAnyFlags(KeepFlags))
			{
				Doomed.insert(Object);
			}
		}
	}
	// Objects cannot outlive their outer, their class or their parent type.
	for (bool bGrew = !Doomed.empty(); bGrew;)
	{
		bGrew = false;
		for (int32 Index = 0; Index < Registry.Num(); ++Index)
		{
			UObjectBase* Base = Registry.GetObject(Index);
			if (!Base)
			{
				continue;
			}
			UObject* Object = AsObject(Base);
			if (Doomed.count(Object))
			{
				continue;
			}
			const UStruct* AsStruct = Cast<UStruct>(Object);
			if ((Object->GetOuter() && Doomed.count(Object->GetOuter())) || Doomed.count(Object->GetClass())
				|| (AsStruct && AsStruct->GetSuperStruct() && Doomed.count(AsStruct->GetSuperStruct())))
			{
				Doomed.insert(Object);
				bGrew = true;
			}
		}
	}
	if (Doomed.empty())
	{
		GIsCollectingGarbage = false;
		return;
	}

	// Reflected references held by the survivors are cleared first.
	for (int32 Index = 0; Index < Registry.Num(); ++Index)
	{
		UObjectBase* Base = Registry.GetObject(Index);
		if (!Base || Doomed.count(AsObject(Base)))
		{
			continue;
		}
		UObject* Object = AsObject(Base);
		if (UClass* Class = Object->GetClass())
		{
			NullReferencesInStruct(Class, Object, Doomed);
		}
	}

	// Inner objects before their outers; at one depth, instances before type objects (an instance
	// needs its class until its destructor has run). Memory is freed only after every destructor,
	// so no destructor meets freed memory through an outer or class pointer.
	std::vector<UObject*> Order;
	for (const UObject* Object : Doomed)
	{
		Order.push_back(const_cast<UObject*>(Object));
	}
	std::vector<std::pair<int32, int32>> Keys;
	for (UObject* Object : Order)
	{
		Keys.emplace_back(-DepthOf(Object), IsTypeObject(Object) ? 1 : 0);
	}
	std::vector<size_t> Permutation(Order.size());
	for (size_t Index = 0; Index < Permutation.size(); ++Index)
	{
		Permutation[Index] = Index;
	}
	std::sort(Permutation.begin(), Permutation.end(), [&](size_t A, size_t B) {
		if (Keys[A] != Keys[B])
		{
			return Keys[A] < Keys[B];
		}
		return Order[A]->GetUniqueID() > Order[B]->GetUniqueID();
	});

	for (size_t Index : Permutation)
	{
		Order[Index]->ConditionalBeginDestroy();
	}
	for (size_t Index : Permutation)
	{
		Order[Index]->ConditionalFinishDestroy();
	}
	for (size_t Index : Permutation)
	{
		UObject* Object = Order[Index];
		UClass* Class = Object->GetClass();
		if (Object->HasAnyFlags(RF_ClassDefaultObject) && Class && !Doomed.count(Class) && Class->ClassDefaultObject == Object)
		{
			Class->ClassDefaultObject = nullptr;
		}
		if (Class)
		{
			ForEachNonNativeProperty(Class, [Object](FProperty* Property) { Property->DestroyValue_InContainer(Object); });
		}
		FUObjectAllocator::Destroy(Object);
	}
	for (UObject* Object : Order)
	{
		FUObjectAllocator::FreeMemory(Object);
	}
	UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), (int32)Order.size());
	GIsCollectingGarbage = false;
}
