/*
 * Creates, names, duplicates and finds objects. Creation runs through ConstructObject, which
 * settles name and archetype, has the allocator register the memory, runs the class constructor
 * under an FObjectInitializer and then copies values from the archetype. Initializers form a
 * per-thread chain, so that constructors can reach the one in progress and create subobjects,
 * which leads back into ConstructObject. Finding rests on the registry's lookup by outer and name,
 * with text stripped of quotes and split into steps first. Loading amounts to finding, and
 * packages are objects made or reused by name.
 */
#include "UObject/UObjectGlobals.h"

#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializerStack.h"
#include "UObject/ObjectInternals.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstring>
#include <vector>

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogScript);

using namespace ObjectInternals;

// StaticConstructObject_Internal. With bNameIsFreeInOuter the caller has just found that no object
// of Params.Name is inside Params.Outer, so that lookup is not repeated.
static UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bNameIsFreeInOuter);

namespace
{
	// The innermost initializer of this thread; each links to the one it is nested in. (Initial
	// exec: a plain thread-pointer access, not a call per use; see GObjectUnderConstruction for
	// what it moves.)
	thread_local FObjectInitializer* GInnermostInitializer __attribute__((tls_model("initial-exec"))) = nullptr;

	bool HoldsInstancedReference(const FProperty* Property)
	{
		// Covers a property that is such a reference as well as one that merely contains some,
		// such as a struct; the copy below skips both as a whole.
		return Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference);
	}

	constexpr uint64 TransientPropertyFlags = CPF_Transient | CPF_DuplicateTransient | CPF_NonPIEDuplicateTransient;

	// Copies every property of Class from Source to Dest, except references to per-instance
	// subobjects (the constructor made those for Dest). With TransientSource, transient properties
	// come from there instead (a duplicate takes them from the class defaults, not the original).
	void CopyPropertiesFrom(UObject* Dest, const UObject* Source, const UClass* Class, const UObject* TransientSource = nullptr)
	{
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (HoldsInstancedReference(Property))
			{
				continue;
			}
			const bool bFromTransientSource = TransientSource && Property->HasAnyPropertyFlags(TransientPropertyFlags);
			Property->CopyCompleteValue_InContainer(Dest, bFromTransientSource ? TransientSource : Source);
		}
	}
} // namespace

// =============================================================================================
// FObjectInitializerStack
// =============================================================================================
void FObjectInitializerStack::Push(FObjectInitializer* Initializer)
{
	// The chain is linked through the initializers themselves, so pushing allocates nothing, but
	// an initializer has to stay at its address until it is popped.
	Initializer->EnclosingInitializer = GInnermostInitializer;
	GInnermostInitializer = Initializer;
}

void FObjectInitializerStack::Pop(FObjectInitializer* Initializer)
{
	// Normally the innermost; otherwise it leaves the middle of the chain.
	for (FObjectInitializer** Link = &GInnermostInitializer; *Link; Link = &(*Link)->EnclosingInitializer)
	{
		// Link is the pointer that leads to this initializer, either the thread's head or the
		// EnclosingInitializer of a nested one, so one assignment unlinks it in both cases. An
		// initializer that is not in the chain changes nothing.
		if (*Link == Initializer)
		{
			*Link = Initializer->EnclosingInitializer;
			Initializer->EnclosingInitializer = nullptr;
			return;
		}
	}
}

FObjectInitializer* FObjectInitializerStack::Top()
{
	return GInnermostInitializer;
}

// Searches from the innermost outwards, because while a subobject is being constructed its
// initializer lies on top of its owner's.
FObjectInitializer* FObjectInitializerStack::FindFor(const UObject* Object)
{
	for (FObjectInitializer* Initializer = GInnermostInitializer; Initializer;
		 Initializer = Initializer->EnclosingInitializer)
	{
		if (Initializer->GetObj() == Object)
		{
			return Initializer;
		}
	}
	return nullptr;
}

bool FObjectInitializerStack::IsEmpty()
{
	return GInnermostInitializer == nullptr;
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
	// An initializer made by the default constructor never entered the chain.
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

// Settles the class first, where a fitting override by name wins over ClassToCreateByDefault, then
// flags and template, and builds through ConstructObject. The result can be null, for instance
// without a name, with an abstract class or for an optional subobject that was left out.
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
		// A null class is the mark DoNotCreateDefaultSubobject leaves. It is obeyed for optional
		// subobjects only; a required one logs an error and is still created with the default
		// class.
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
			// An override of the wrong type is reported and ignored, so ClassToCreate keeps the
			// default class.
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is not a %s"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), *Override.Class->GetName(), *ReturnType->GetName());
		}
	}
	// For an optional subobject an abstract or missing class is no error: the caller just gets
	// null, without a message.
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		if (bIsRequired)
		{
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is abstract"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), ClassToCreate ? *ClassToCreate->GetName() : TEXT("None"));
		}
		return nullptr;
	}
	// A name can be used once per outer, so a repeated request returns the first object if its
	// type fits. Finding nothing here is also what entitles the call at the end to say that the
	// name is free.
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
	// Subobjects of a default object act as templates for the same-named subobjects of instances,
	// through the lookup below, and are flagged as archetypes.
	if (Outer->HasAnyFlags(RF_ClassDefaultObject))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}

	// The same-named subobject of the outer's archetype holds the defaults (edited in a script
	// class's default object, for instance).
	UObject* Template = nullptr;
	// The archetype corresponds to Obj, so its subobjects can only be matched when Obj is the
	// outer. A subobject placed inside another one gets no template here.
	if (Outer == Obj && ObjectArchetype)
	{
		UObject* Candidate = StaticFindObjectFastInternal(nullptr, ObjectArchetype, SubobjectFName);
		// The class must be exactly the same. With an overridden class the template stays null,
		// and ConstructObject starts from that class's own default object.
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
	return ConstructObject(Params, /*bNameIsFreeInOuter*/ true);
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const
{
	// The list holds one entry per name; it can change through a const method, since constructors
	// are handed the initializer as const.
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

// Second half of construction, run after the class constructor has returned. The order counts:
// script properties must be initialized before archetype values are copied over them, and
// PostInitProperties must see the final values.
void FObjectInitializer::PostConstructInit()
{
	if (bIsPostConstructDone || !Obj)
	{
		return;
	}
	// Set before the work, so a second call, even one made from PostInitProperties, returns at
	// once.
	bIsPostConstructDone = true;
	UClass* Class = Obj->GetClass();

	// Properties of script classes were not made by any constructor.
	ForEachNonNativeProperty(Class, [this](FProperty* Property) { Property->InitializeValue_InContainer(Obj); });

	if (bShouldInitializePropsFromArchetype && ObjectArchetype && ObjectArchetype != Obj)
	{
		UClass* ArchetypeClass = ObjectArchetype->GetClass();
		// For a native class made from its own default object the copy is skipped below: the
		// constructor that set up the default object has just run on this object too.
		const bool bArchetypeIsOwnDefault = ObjectArchetype == Class->GetDefaultObject(false);
		if (Obj->HasAnyFlags(RF_ClassDefaultObject))
		{
			// A default object starts from its parent's; native parents' values came from the constructor.
			if (!ArchetypeClass->HasAnyClassFlags(CLASS_Native))
			{
				// Walks the parent's properties only; those this class adds keep the values they
				// were initialized with.
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass);
			}
		}
		else if (!bArchetypeIsOwnDefault || !Class->HasAnyClassFlags(CLASS_Native))
		{
			// An explicit template, or the default object of a script class: start from all its values.
			if (Class->IsChildOf(ArchetypeClass))
			{
				const UObject* ClassDefaults = bCopyTransientsFromClassDefaults ? Class->GetDefaultObject(false) : nullptr;
				// Walks the properties of ArchetypeClass, not of Class: a template may be of a
				// parent class, and then it has no storage for what Class adds. For a Derived
				// object with a Base template, only the properties known to Base are copied.
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass, ClassDefaults == Obj ? nullptr : ClassDefaults);
			}
			else
			{
				UE_LOG(LogUObjectGlobals, Warning, TEXT("Template %s for %s is of an unrelated class; not used"),
					*ObjectArchetype->GetFullName(), *Obj->GetFullName());
			}
		}
	}

	// Cleared before the callback, so PostInitProperties already sees an object that no longer
	// needs initialization.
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
	// Without a RequiredClass any class passes.
	if (RequiredClass && !Class->IsChildOf(RequiredClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *RequiredClass->GetName());
		return false;
	}
	return true;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	return ConstructObject(Params, false);
}

// The checks that can refuse come before memory is taken: once AllocateAndRegister has run, the
// object is constructed and returned, with no path that would have to undo the registration.
static UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bNameIsFreeInOuter)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: no class given"));
		return nullptr;
	}
	// Abstract classes are refused as ordinary objects but still get a default object, which child
	// classes need as the archetype of their own.
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class is abstract"),
			*Class->GetName());
		return nullptr;
	}
	if (!Class->ClassConstructor)
	{
		// The constructor pointer is bound on first use; only a class that still has none
		// afterwards is refused.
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
	// Packages may stand at the top level without an outer; objects of other classes are put into
	// the transient package.
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Object of class %s made without an outer; it goes into the transient package"),
			*Class->GetName());
		Outer = GetTransientPackage();
	}

	// None gets a name made from the class, and a taken name is changed, so the existing object is
	// left as it is. The caller's word that the name is free holds only for the outer it searched,
	// hence the search is repeated if the transient package has stepped in.
	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (UObject* Existing =
				 bNameIsFreeInOuter && Outer == Params.Outer ? nullptr : StaticFindObjectFastInternal(nullptr, Outer, Name))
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
		// A default object starts from its parent class's default object, so for B derived from A
		// that is A's; a class without a parent has none. Other objects start from the default
		// object of their own class.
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

	// The flag stays on while the constructor runs, until PostConstructInit clears it.
	EObjectFlags Flags = Params.SetFlags | RF_NeedInitialization;
	// Not constructed yet: only the address is wanted (UObjectBase sits at the start of every object).
	UObject* Obj = reinterpret_cast<UObject*>(FUObjectAllocator::AllocateAndRegister(Class, Outer, Name, Flags,
		Class->GetPropertiesSize(), Class->GetMinAlignment(), Params.InternalSetFlags,
		FObjectRegistry::Get().KindOfInstancesOf(Class)));
	if (bIsDefaultObject)
	{
		// Visible as the default object while its own constructor runs.
		Class->ClassDefaultObject = Obj;
	}
	{
		// The inner block bounds the initializer's life: it has left the thread's chain before the
		// object is returned, so IsInConstructor is true only for the construction itself.
		FObjectInitializer Initializer(Obj, Archetype, Params.bCopyTransientsFromClassDefaults, true);
		(*Class->ClassConstructor)(Initializer);
		Initializer.PostConstructInit();
	}
	return Obj;
}

// Duplicates by constructing a new object with the source as template, so PostConstructInit copies
// the values. References to instanced subobjects are not copied: the constructor makes new ones,
// which take their values from the source's subobject of the same name and class. DestClass must
// be the source's class or a child of it, or the values are left out with a warning.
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
	// A copy of a default object or archetype is an ordinary object, even when FlagMask includes
	// those flags.
	Params.SetFlags = SourceObject->GetMaskedFlags(FlagMask) & ~(RF_ClassDefaultObject | RF_ArchetypeObject);
	Params.Template = const_cast<UObject*>(SourceObject);
	return StaticConstructObject_Internal(Params);
}

// The names differ from the base only in their numbers: they share its table entry, so making
// any number of them adds nothing to the name table.
FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName BaseName)
{
	UClass* CountingClass = const_cast<UClass*>(Class);
	const FName Base = !BaseName.IsNone() ? BaseName : (Class ? Class->GetFName() : FName(NAME_Object));
	for (;;)
	{
		int32 Number = 0;
		if (CountingClass)
		{
			// The stored number is one more than the printed one and must stay an int32.
			if (CountingClass->ClassUnique >= MAX_int32 - 1)
			{
				// The counter starts over at 0; numbers still in use are passed over by the checks
				// below.
				CountingClass->ClassUnique = 0;
			}
			Number = CountingClass->ClassUnique++;
		}
		// With the counter at 5 and the base Foo, Number is 5, the counter moves on to 6, and the
		// candidate prints as Foo_5 while storing 6.
		const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(Number));
		// Without a class there is no counter to advance, and another turn would offer the same
		// name again, so the first candidate is returned unchecked.
		if (!CountingClass)
		{
			return Candidate;
		}
		// Asks by name alone first. A no settles it for any outer; a maybe needs the exact lookup
		// inside Parent, and if the name is taken there, the loop goes on to the next number.
		if (Candidate != BaseName && !FObjectRegistry::Get().MayBeTaken(Candidate))
		{
			return Candidate;
		}
		if (Candidate != BaseName && !FObjectRegistry::Get().FindInOuter((const UObjectBase*)Parent, Candidate))
		{
			return Candidate;
		}
	}
}

namespace
{
	UPackage* GTransientPackage = nullptr;
}

UPackage* GetTransientPackage()
{
	if (!GTransientPackage)
	{
		// Made on first use. A package needs no outer, so ConstructObject does not come back here
		// while making it.
		GTransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		GTransientPackage->SetFlags(RF_Transient);
		// Rooted, as the global pointer alone is nothing garbage collection would know of.
		GTransientPackage->AddToRoot();
	}
	return GTransientPackage;
}

UPackage* FindTransientPackage()
{
	return GTransientPackage;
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
		// A null class matches any object. Otherwise bExactClass decides whether child classes
		// count.
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}

	// Strips "Class'Path'" or Class'"Path"' down to Path, and surrounding quotes.
	FString StripObjectReference(const TCHAR* Name)
	{
		FString Path(Name);
		Path.TrimStartAndEndInline();
		int32 FirstQuote = INDEX_NONE;
		// The last condition keeps a lone quote at the end from serving as both the opening and
		// the closing one.
		if (Path.FindChar(TEXT('\''), FirstQuote) && Path.EndsWith(TEXT("'")) && FirstQuote < Path.Len() - 1)
		{
			// For T'AB' the first quote is at 1 and the length is 5, so two characters from
			// position 2 are kept: AB. The double quotes of T'"AB"' are removed in the next step.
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
		// Dots and colons are treated alike and empty parts are dropped: "/Game/P.A:B" gives the
		// steps "/Game/P", "A" and "B".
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

// The search by name that the other finders share. It does not run ProcessNewlyLoadedUObjects,
// unlike StaticFindObjectFast, and is what construction uses. A null InOuter means the top level,
// where packages live, unless AnyPackage is set.
UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName, bool ExactClass,
	bool AnyPackage, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	auto IsAcceptable = [&](UObject* Object) {
		return Object && MatchesClass(Object, Class, ExactClass) && !Object->HasAnyFlags(ExclusiveFlags)
			&& (ExclusiveInternalFlags == EInternalObjectFlags::None
				|| !Object->HasAnyInternalFlags(ExclusiveInternalFlags));
	};
	if (AnyPackage || (const UObject*)InOuter == (const UObject*)ANY_PACKAGE)
	{
		UObject* Result = nullptr;
		FObjectRegistry::Get().ForEachNamed(InName, [&](UObjectBase* Candidate) {
			UObject* Object = AsObject(Candidate);
			// Prefer objects that sit directly in a package (the engine's top-level assets and types).
			if (IsAcceptable(Object) && (!Result || (!Result->GetOuter() || !Result->GetOuter()->IsA<UPackage>())))
			{
				// A result directly in a package stays; until one is found, each further match
				// replaces the last. If no match sits directly in a package, the last one visited
				// is returned.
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
	// A plain name ("StaticMeshActor", the class written before every reference in a level) needs
	// no stripping and no path walk; a name the table does not have names no object.
	bool bPlainName = true;
	for (const TCHAR* Char = Name; *Char && bPlainName; ++Char)
	{
		bPlainName = *Char != TEXT('.') && *Char != TEXT(':') && *Char != TEXT('\'') && *Char != TEXT('"') && *Char != TEXT(' ')
			&& *Char != TEXT('\t') && *Char != TEXT('\r') && *Char != TEXT('\n');
	}
	if (bPlainName)
	{
		const FName PlainName(Name, FNAME_Find);
		// The text "None" ends here too, as it yields the same name as a failed lookup.
		if (PlainName.IsNone())
		{
			return nullptr;
		}
		const bool bAnyPackage = (UObject*)InOuter == (UObject*)ANY_PACKAGE;
		return StaticFindObjectFastInternal(Class, bAnyPackage ? nullptr : InOuter, PlainName, ExactClass, bAnyPackage);
	}
	const FString Path = StripObjectReference(Name);
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		return nullptr;
	}
	const bool bIsPath = Path.Contains(TEXT(".")) || Path.Contains(TEXT(":"));
	if ((UObject*)InOuter == (UObject*)ANY_PACKAGE)
	{
		// Only a plain name is searched across all packages. A path is followed from the top
		// level, so it has to begin with the package: "/Game/P.A", not "A.B" for an A inside some
		// package.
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
	// Nothing is read from disk: the object must exist already. Filename is ignored, and LoadFlags
	// only decide whether a failure is logged.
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
	// The cast relies on the search having been limited to UClass, so an object of another type
	// under this name comes back as null.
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
	// An object of this name that is not a package counts as not found, which also makes the cast
	// below valid.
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
		// Asking again for the same name returns the package already there, so callers can use
		// this as find-or-create.
		if (UPackage* Existing = FindPackage(InOuter, PackageName))
		{
			return Existing;
		}
	}
	else
	{
		// Without a name the package gets a numbered one such as /Temp/Untitled_0, counted by
		// UPackage's own counter, so each such call makes a new package.
		Name = MakeUniqueObjectName(InOuter, UPackage::StaticClass(), FName(TEXT("/Temp/Untitled")));
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Outer = InOuter;
	Params.Name = Name;
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}
