/*
 * Builds classes at run time from a parent class, variables, default edits and function overrides.
 * The chained calls only record requests and count errors. Build() validates them, creates the
 * class in its package, links its properties, adds the override functions, applies the defaults
 * and roots the result; an error counted by then makes it return null, so a caller can chain
 * everything and check one result. RemoveScriptClass takes the class down again together with its
 * instances and the script classes derived from it, but refuses while a variable of a remaining
 * script class has one of them as its type.
 */
#include "Host/ScriptClassBuilder.h"

#include "Components/SceneComponent.h"

#include "GameFramework/Actor.h"
#include "Misc/OutputDevice.h"
#include "UObject/Package.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY(LogScriptClass);

namespace
{
	// The two halves of a script class's path.
	struct FScriptClassPath
	{
		FString PackageName; // "/Game/Blueprints/BP_Square"
		FString ClassName;   // "BP_Square_C"

		FString GetObjectPath() const { return PackageName + TEXT(".") + ClassName; }
	};

	bool IsValidNameText(const FString& Text, const TCHAR* ForbiddenCharacters)
	{
		// Empty text is refused here, which the path parser relies on. The comparison below also
		// refuses the space and the control characters under it, whatever the forbidden list says.
		if (Text.IsEmpty())
		{
			return false;
		}
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const TCHAR Character = Text[Index];
			if (Character <= TEXT(' ') || FCString::Strchr(ForbiddenCharacters, Character))
			{
				return false;
			}
		}
		return true;
	}

	// "/Game/Dir/BP_X.BP_X_C" or "/Game/Dir/BP_X" (the class is then "BP_X_C").
	bool ParseScriptClassPath(const TCHAR* InPath, FScriptClassPath& OutPath)
	{
		const FString Path = FString(InPath ? InPath : TEXT("")).TrimStartAndEnd();
		int32 DotIndex = INDEX_NONE;
		// The first dot splits the path, so a second one lands in the class name and is refused
		// there: "/Game/A.B.C" gives the class name "B.C".
		const bool bHasClassName = Path.FindChar(TEXT('.'), DotIndex);
		OutPath.PackageName = bHasClassName ? Path.Left(DotIndex) : Path;
		int32 LastSlash = INDEX_NONE;
		// The last slash may not be the leading one: "/BP_X" has it at 0 and is refused, while
		// "/Game/BP_X" has it at 5 and passes.
		if (!OutPath.PackageName.FindLastChar(TEXT('/'), LastSlash) || LastSlash <= 0
			|| !OutPath.PackageName.StartsWith(TEXT("/")) || OutPath.PackageName.Contains(TEXT("//")))
		{
			return false;
		}
		const FString AssetName = OutPath.PackageName.Mid(LastSlash + 1);
		OutPath.ClassName = bHasClassName ? Path.Mid(DotIndex + 1) : AssetName + TEXT("_C");
		// A path ending in a slash leaves an empty asset name, and one ending in a dot an empty
		// class name; both fail here. OutPath is already filled by then, so callers may use it
		// only after a true result.
		return IsValidNameText(OutPath.PackageName, TEXT(".:'\",|&*?<>\\")) && IsValidNameText(AssetName, TEXT("/"))
			&& IsValidNameText(OutPath.ClassName, TEXT("/.:'\",|&*?<>\\"));
	}

	// Collects the import errors of one value.
	class FErrorCollector : public FOutputDevice
	{
	public:
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)Verbosity;
			(void)Category;
			// The importer may report several errors for one value; they are joined with "; " into
			// one message.
			if (!Text.IsEmpty())
			{
				Text += TEXT("; ");
			}
			Text += V;
		}

		FString Text;
	};

	// The event a construction script overrides.
	const TCHAR* const UserConstructionScriptName = TEXT("UserConstructionScript");

	bool IsOverridableEvent(const UFunction* Function)
	{
		return Function->HasAnyFunctionFlags(FUNC_BlueprintEvent) && !Function->HasAnyFunctionFlags(FUNC_Static | FUNC_Final);
	}

	// The package holds nothing but the class and its default object.
	bool HoldsOnly(UPackage* Package, const UObject* Class, const UObject* DefaultObject)
	{
		TArray<UObject*> Inside;
		GetObjectsWithOuter(Package, Inside, /*bIncludeNestedObjects*/ false);
		for (UObject* Object : Inside)
		{
			// Objects already marked pending kill do not count, so the package can go although
			// they are still listed in it.
			if (Object != Class && Object != DefaultObject && !Object->IsPendingKill())
			{
				return false;
			}
		}
		return true;
	}

	// The class among Removed that Property's type names (object and class references, arrays of them).
	const UClass* FindReferencedRemovedClass(const FProperty* Property, const TArray<UBlueprintGeneratedClass*>& Removed)
	{
		auto IsRemoved = [&Removed](const UClass* Class) {
			return Class
				&& Removed.ContainsByPredicate([Class](const UBlueprintGeneratedClass* Candidate) { return Candidate == Class; });
		};
		// A class property is an object property as well, so when its MetaClass is not being
		// removed, control goes on to the PropertyClass test below.
		if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
		{
			if (IsRemoved(ClassProperty->MetaClass))
			{
				return ClassProperty->MetaClass;
			}
		}
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
		{
			return IsRemoved(ObjectProperty->PropertyClass) ? ObjectProperty->PropertyClass : nullptr;
		}
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			// The recursion applies both tests above to the element type, so an array of class
			// references is covered too.
			return ArrayProperty->Inner ? FindReferencedRemovedClass(ArrayProperty->Inner, Removed) : nullptr;
		}
		return nullptr;
	}
} // namespace

namespace ScriptClassDetail
{
	FString DescribeType(const FProperty* Property)
	{
		if (!Property)
		{
			return TEXT("(unknown type)");
		}
		FString Extended;
		// For a container, GetCPPType returns the outer name and puts the element part into
		// Extended: "TArray" and "<int32>" join to "TArray<int32>".
		const FString Type = Property->GetCPPType(&Extended);
		return Type + Extended;
	}
} // namespace ScriptClassDetail

// =============================================================================================
// FScriptCall
// =============================================================================================
FScriptCall::FScriptCall(UObject* InSelf, UFunction* InFunction, void* InParms)
	: Self(InSelf)
	, Function(InFunction)
	, Parms(InParms)
{
}

FProperty* FScriptCall::FindParam(const TCHAR* Name) const
{
	// FNAME_Find looks the text up without adding it to the name table. Text that was never a name
	// comes back as None and cannot name a parameter.
	const FName ParamName(Name, FNAME_Find);
	if (!Function || ParamName.IsNone())
	{
		return nullptr;
	}
	FProperty* Property = Function->FindPropertyByName(ParamName);
	// A function's local variables are properties too; the CPF_Parm test keeps them out of the
	// result.
	return Property && Property->HasAnyPropertyFlags(CPF_Parm) ? Property : nullptr;
}

void FScriptCall::CallParent() const
{
	if (Function)
	{
		// The parent gets the same Parms pointer, so it works on this call's parameter block,
		// including what the override has already changed in it.
		Function->InvokeSuper(Self, Parms);
	}
}

// =============================================================================================
// FScriptClassBuilder
// =============================================================================================
FScriptClassBuilder::FScriptClassBuilder(const TCHAR* ClassPath, UClass* InParentClass)
	: ParentClass(InParentClass)
{
	FScriptClassPath Path;
	if (ParseScriptClassPath(ClassPath, Path))
	{
		PackageName = Path.PackageName;
		ClassName = Path.ClassName;
	}
	else
	{
		// PackageName and ClassName stay empty here. ReportError then uses a general subject, and
		// ValidateBeforeBuild takes the empty ClassName as a sign that the error is already
		// logged.
		ReportError(FString::Printf(TEXT("'%s' is not a script class path (expected /Game/Dir/BP_X.BP_X_C or /Game/Dir/BP_X)"),
			ClassPath ? ClassPath : TEXT("")));
	}
}

FScriptClassBuilder::~FScriptClassBuilder() = default;

void FScriptClassBuilder::ReportError(const FString& Message)
{
	++NumErrors;
	const FString Subject = ClassName.IsEmpty() ? FString(TEXT("Script class")) : PackageName + TEXT(".") + ClassName;
	UE_LOG(LogScriptClass, Error, TEXT("%s: %s"), *Subject, *Message);
}

// Records a variable whose property is made later: MakeProperty runs in Build(), once the class
// that owns the property exists. Names are compared as FName, which ignores case, so "Speed" and
// "speed" count as the same variable.
FScriptClassBuilder& FScriptClassBuilder::AddVariableFactory(const TCHAR* Name, FPropertyFactory MakeProperty)
{
	const FName VariableName(Name ? Name : TEXT(""));
	if (VariableName.IsNone() || !IsValidNameText(VariableName.ToString(), TEXT(".:'\",()[]=/")))
	{
		ReportError(FString::Printf(TEXT("'%s' is not a valid variable name"), Name ? Name : TEXT("")));
		return *this;
	}
	for (const FVariable& Variable : Variables)
	{
		if (Variable.Name == VariableName)
		{
			ReportError(FString::Printf(TEXT("variable %s is added twice"), *VariableName.ToString()));
			return *this;
		}
	}
	// Without a parent class this test is skipped; ValidateBeforeBuild reports the missing parent.
	if (ParentClass && ParentClass->FindPropertyByName(VariableName))
	{
		ReportError(FString::Printf(TEXT("variable %s hides the property of the same name of %s"), *VariableName.ToString(),
			*ParentClass->GetName()));
		return *this;
	}
	FVariable Variable;
	Variable.Name = VariableName;
	Variable.MakeProperty = MoveTemp(MakeProperty);
	Variables.Add(MoveTemp(Variable));
	return *this;
}

FScriptClassBuilder& FScriptClassBuilder::AddObjectVariable(const TCHAR* Name, UClass* PropertyClass, EPropertyFlags Flags)
{
	if (!PropertyClass)
	{
		ReportError(FString::Printf(TEXT("object variable %s names no class"), Name ? Name : TEXT("")));
		return *this;
	}
	const FName VariableName(Name ? Name : TEXT(""));
	// The factory runs in Build(), so it captures the FName and not the caller's text, which may
	// be gone by then. PropertyClass is held as a plain pointer and has to stay alive until that
	// time.
	return AddVariableFactory(Name, [VariableName, PropertyClass, Flags](FFieldVariant Owner) -> FProperty* {
		return new FObjectProperty(Owner, VariableName, RF_Public | RF_MarkAsNative, 0, Flags, PropertyClass);
	});
}

FScriptClassBuilder& FScriptClassBuilder::SetVariableMetaData(const TCHAR* VariableName, const TCHAR* Key, const TCHAR* Value)
{
	// The variable must have been added before its metadata is set. Its name is then in the name
	// table, so a lookup that adds nothing is enough.
	const FName Name(VariableName ? VariableName : TEXT(""), FNAME_Find);
	for (FVariable& Variable : Variables)
	{
		if (!Name.IsNone() && Variable.Name == Name)
		{
			Variable.MetaData.Add(TPair<FName, FString>(FName(Key), FString(Value ? Value : TEXT(""))));
			return *this;
		}
	}
	ReportError(FString::Printf(TEXT("metadata %s for %s, which is not a script variable of this class"), Key,
		VariableName ? VariableName : TEXT("")));
	return *this;
}

// Build() runs the edits in the order they were added, so a later edit sees, and may replace, what
// an earlier one set.
FScriptClassBuilder& FScriptClassBuilder::AddDefaultEdit(FDefaultEdit Edit)
{
	DefaultEdits.Add(MoveTemp(Edit));
	return *this;
}

FScriptClassBuilder& FScriptClassBuilder::SetDefaultFromText(const TCHAR* PropertyName, const TCHAR* ValueText)
{
	const FString Name(PropertyName ? PropertyName : TEXT(""));
	const FString Text(ValueText ? ValueText : TEXT(""));
	// The edit owns copies of both texts because it runs only in Build(). The property is looked
	// up on the finished class, so a default may be recorded before the variable it belongs to is
	// added.
	return AddDefaultEdit([Name, Text](UClass* Class, UObject* DefaultObject, FString& OutError) {
		FProperty* Property = Class->FindPropertyByName(FName(*Name));
		if (!Property)
		{
			OutError = FString::Printf(TEXT("no property named %s"), *Name);
			return false;
		}
		FErrorCollector Errors;
		const TCHAR* End = Property->ImportText(*Text, Property->ContainerPtrToValuePtr<void>(DefaultObject), PPF_None,
			DefaultObject, &Errors);
		// ImportText returns the position after the text it used, or null on failure. Trailing
		// white space is accepted, anything else is not: "12 abc" for an integer stops after "12",
		// and the rest makes the edit fail.
		while (End && *End && FChar::IsWhitespace(*End))
		{
			++End;
		}
		if (!End || *End || !Errors.Text.IsEmpty())
		{
			OutError = FString::Printf(TEXT("'%s' is not a value of %s (%s)"), *Text, *Name,
				Errors.Text.IsEmpty() ? TEXT("unexpected text after the value") : *Errors.Text);
			return false;
		}
		return true;
	});
}

// The wrapper returns true whatever Edit did, so an edit recorded this way has no means of
// reporting a failure.
FScriptClassBuilder& FScriptClassBuilder::EditDefaultObject(TFunction<void(UObject* DefaultObject)> Edit)
{
	return AddDefaultEdit([Edit = MoveTemp(Edit)](UClass* Class, UObject* DefaultObject, FString& OutError) {
		(void)Class;
		(void)OutError;
		Edit(DefaultObject);
		return true;
	});
}

// Each function is recorded once: a second override of the same name replaces the first body. The
// exception is UserConstructionScript after SetConstructionScript, where another body is an error,
// since replacing it would silently drop one of the two.
FScriptClassBuilder& FScriptClassBuilder::Override(const TCHAR* FunctionName, FScriptOverride Body)
{
	const FName Name(FunctionName ? FunctionName : TEXT(""));
	if (!Body)
	{
		ReportError(FString::Printf(TEXT("the override of %s has no body"), *Name.ToString()));
		return *this;
	}
	for (FOverride& Existing : Overrides)
	{
		if (Existing.FunctionName == Name)
		{
			if (bHasConstructionScript && Name == FName(UserConstructionScriptName))
			{
				ReportError(TEXT("UserConstructionScript is overridden and given as a construction script"));
				return *this;
			}
			Existing.Body = MoveTemp(Body);
			return *this;
		}
	}
	Overrides.Add(FOverride{Name, MoveTemp(Body)});
	return *this;
}

FScriptClassBuilder& FScriptClassBuilder::SetConstructionScript(FScriptConstructionScript Script)
{
	if (!Script)
	{
		ReportError(TEXT("the construction script has no body"));
		return *this;
	}
	// The flag is set before Override runs, so an earlier override of UserConstructionScript is
	// found and reported there; the clash is noticed whichever call came first.
	bHasConstructionScript = true;
	return Override(UserConstructionScriptName, [Script = MoveTemp(Script)](FScriptCall& Call) {
		// The parent class's construction script first, as a Blueprint's construction graph does.
		Call.CallParent();
		Script(Call.GetSelf<AActor>());
	});
}

// The first two checks return at once because the others need a path and a parent class. The later
// checks carry on after an error, so one Build() logs all the problems they find.
bool FScriptClassBuilder::ValidateBeforeBuild()
{
	if (ClassName.IsEmpty())
	{
		return false; // the path was reported already
	}
	if (!ParentClass)
	{
		ReportError(TEXT("no parent class"));
		return false;
	}
	if (ParentClass->HasAnyClassFlags(CLASS_Interface) || ParentClass->GetMetaData(TEXT("IsBlueprintBase")) == TEXT("false"))
	{
		ReportError(FString::Printf(TEXT("%s cannot be the parent of a script class"), *ParentClass->GetName()));
	}
	const FString ObjectPath = PackageName + TEXT(".") + ClassName;
	// The null class matches an object of any kind, so whatever sits at this path stops the build,
	// including a script class built under it earlier.
	if (UObject* Existing = StaticFindObject(nullptr, nullptr, *ObjectPath))
	{
		ReportError(FString::Printf(TEXT("the path is taken by %s"), *Existing->GetFullName()));
	}
	for (const FOverride& Override : Overrides)
	{
		const UFunction* Event = ParentClass->FindFunctionByName(Override.FunctionName);
		if (!Event)
		{
			ReportError(FString::Printf(TEXT("%s has no function %s to override"), *ParentClass->GetName(),
				*Override.FunctionName.ToString()));
		}
		else if (!IsOverridableEvent(Event))
		{
			ReportError(FString::Printf(TEXT("%s.%s is not a Blueprint event (BlueprintNativeEvent or "
											 "BlueprintImplementableEvent) and cannot be overridden"),
				*ParentClass->GetName(), *Override.FunctionName.ToString()));
		}
	}
	if (bHasConstructionScript && !ParentClass->IsChildOf(AActor::StaticClass()))
	{
		ReportError(FString::Printf(TEXT("a construction script needs an actor class, and %s is not one"),
			*ParentClass->GetName()));
	}
	return NumErrors == 0;
}

// The default object is first made here, so this must come after the class is linked and has its
// overrides. A failed edit does not stop the ones after it, so each bad value is logged in one go.
bool FScriptClassBuilder::ApplyDefaults(UBlueprintGeneratedClass* Class)
{
	UObject* DefaultObject = Class->GetDefaultObject();
	if (!DefaultObject)
	{
		ReportError(TEXT("the class default object could not be made"));
		return false;
	}
	for (const FDefaultEdit& Edit : DefaultEdits)
	{
		FString Error;
		if (!Edit(Class, DefaultObject, Error))
		{
			ReportError(FString::Printf(TEXT("default value: %s"), *Error));
		}
	}
	return NumErrors == 0;
}

namespace
{
	// The engine gives an actor Blueprint whose native class has no root component a scene component,
	// "DefaultSceneRoot", so that the placed actor has a transform. Script classes of actor classes
	// construct through this: the nearest native class's constructor, then that root when none was made.
	void ConstructScriptObject(const FObjectInitializer& ObjectInitializer)
	{
		// The object has no class yet (its base constructor sets it); its archetype does: the class
		// default object for an instance, the parent's for the class default object itself.
		const UObject* Archetype = ObjectInitializer.GetArchetype();
		UClass* NativeClass = Archetype ? Archetype->GetClass() : nullptr;
		// A script class may derive from another one, and both then have this function as their
		// constructor; calling it again would never end. For an instance of BP_B, derived from
		// BP_A, derived from AActor, the loop passes BP_B and BP_A and stops at AActor.
		while (NativeClass && NativeClass->ClassConstructor == &ConstructScriptObject)
		{
			NativeClass = NativeClass->GetSuperClass();
		}
		check(NativeClass && NativeClass->ClassConstructor);
		(*NativeClass->ClassConstructor)(ObjectInitializer);
		AActor* Actor = Cast<AActor>(ObjectInitializer.GetObj());
		if (Actor && !Actor->GetRootComponent())
		{
			Actor->SetRootComponent(ObjectInitializer.CreateDefaultSubobject<USceneComponent>(Actor, TEXT("DefaultSceneRoot")));
		}
	}
} // namespace

UBlueprintGeneratedClass* FScriptClassBuilder::Build()
{
	if (bIsBuilt)
	{
		ReportError(TEXT("Build() was called twice"));
		return nullptr;
	}
	// Set before validation, so a failed Build() uses up the builder too; another try needs a new
	// one.
	bIsBuilt = true;
	if (NumErrors > 0 || !ValidateBeforeBuild())
	{
		return nullptr;
	}

	// This has to be asked before CreatePackage, after which the package exists in either case.
	// Only a package that was new is rooted at the end of the build.
	const bool bIsNewPackage = FindPackage(nullptr, *PackageName) == nullptr;
	UPackage* Package = CreatePackage(*PackageName);
	UBlueprintGeneratedClass* Class =
		NewObject<UBlueprintGeneratedClass>(Package, FName(*ClassName), RF_Public | RF_Standalone | RF_Transactional);
	Class->SetSuperStruct(ParentClass);
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;
	if (ParentClass->IsChildOf(AActor::StaticClass()))
	{
		// This must be in place before ApplyDefaults, because the class default object is itself
		// constructed through it.
		Class->ClassConstructor = &ConstructScriptObject;
	}
	// Class pickers show a script class by its asset's name, as the editor does.
	int32 LastSlash = INDEX_NONE;
	PackageName.FindLastChar(TEXT('/'), LastSlash);
	Class->SetMetaData(TEXT("DisplayName"), *PackageName.Mid(LastSlash + 1));

	// Script variables, in the order they were added.
	FField** Tail = &Class->ChildProperties;
	for (const FVariable& Variable : Variables)
	{
		FProperty* Property = Variable.MakeProperty(FFieldVariant(Class));
		if (!Property)
		{
			continue;
		}
		// The default category comes first, so that a Category from SetVariableMetaData is applied
		// after it.
		Property->SetMetaData(TEXT("Category"), TEXT("Default"));
		for (const TPair<FName, FString>& Pair : Variable.MetaData)
		{
			Property->SetMetaData(Pair.Key, *Pair.Value);
		}
		// Tail points at ChildProperties at first and then at the Next field of the last property,
		// so appending needs no walk. Variables A and B give ChildProperties -> A -> B -> null.
		Property->Next = nullptr;
		*Tail = Property;
		Tail = &Property->Next;
	}
	Class->Bind();
	// Linking gives the properties their offsets and the class its instance size. It needs the
	// complete property chain and must precede the default object, whose memory follows that
	// layout.
	Class->StaticLink(true);

	// Overrides: each has the event's parameters (through its parent function) and its metadata.
	for (const FOverride& Override : Overrides)
	{
		// ValidateBeforeBuild has already looked up the same name on the same parent, so Event is
		// not null here.
		UFunction* Event = ParentClass->FindFunctionByName(Override.FunctionName);
		UFunction* Function = NewObject<UFunction>(Class, Override.FunctionName, RF_Public);
		Function->SetSuperStruct(Event);
		if (const TMap<FName, FString>* EventMetaData = Event->GetMetaDataMap())
		{
			for (const auto& Pair : *EventMetaData)
			{
				Function->SetMetaData(Pair.Key, *Pair.Value);
			}
		}
		Function->StaticLink();
		// These values are copied after StaticLink so that the event's own layout stands: the
		// override declares no parameters itself, and callers fill the parameter block as for the
		// event. FUNC_Native is dropped because the body is the callable set below.
		Function->FunctionFlags = Event->FunctionFlags & ~FUNC_Native;
		Function->NumParms = Event->NumParms;
		Function->ParmsSize = Event->ParmsSize;
		Function->ReturnValueOffset = Event->ReturnValueOffset;
		// The body is copied into the function, so the class keeps working after the builder is
		// gone. Function can be captured as a plain pointer because the lambda is stored in that
		// same function.
		Function->SetScriptBody([Body = Override.Body, Function](UObject* Self, void* Parms) {
			FScriptCall Call(Self, Function, Parms);
			Body(Call);
		});
		Class->AddNativeFunctionOrScriptFunction(Function);
	}
	if (!ApplyDefaults(Class))
	{
		// The class can already be found by its path. Left there, it would make the next builder
		// for this path fail validation.
		RemoveScriptClass(Class);
		return nullptr;
	}

	// Registered until RemoveScriptClass.
	Class->AddToRoot();
	Class->GetDefaultObject()->AddToRoot();
	if (bIsNewPackage)
	{
		Package->AddToRoot();
	}
	UE_LOG(LogScriptClass, Verbose, TEXT("Made script class %s (parent %s)"), *Class->GetPathName(), *ParentClass->GetName());
	return Class;
}

UBlueprintGeneratedClass* FScriptClassBuilder::FindScriptClass(const TCHAR* ClassPath)
{
	FScriptClassPath Path;
	if (!ParseScriptClassPath(ClassPath, Path))
	{
		return nullptr;
	}
	// The exact class match is what makes the cast valid: an object of another class at this path
	// gives null.
	return static_cast<UBlueprintGeneratedClass*>(
		StaticFindObject(UBlueprintGeneratedClass::StaticClass(), nullptr, *Path.GetObjectPath(), /*ExactClass*/ true));
}

// Checks first and changes things afterwards, so a false result leaves the classes and their
// instances as they were. On success garbage is collected before the return, and pointers to the
// class, its derived script classes or their instances must not be used any more.
bool FScriptClassBuilder::RemoveScriptClass(UClass* InScriptClass)
{
	UBlueprintGeneratedClass* ScriptClass = Cast<UBlueprintGeneratedClass>(InScriptClass);
	if (!ScriptClass)
	{
		if (InScriptClass)
		{
			UE_LOG(LogScriptClass, Error, TEXT("RemoveScriptClass: %s is not a script class"), *InScriptClass->GetPathName());
		}
		return false;
	}

	// The class and the script classes derived from it go together.
	TArray<UObject*> AllScriptClasses;
	GetObjectsOfClass(UBlueprintGeneratedClass::StaticClass(), AllScriptClasses, /*bIncludeDerivedClasses*/ true);
	TArray<UBlueprintGeneratedClass*> Removed;
	for (UObject* Object : AllScriptClasses)
	{
		UBlueprintGeneratedClass* Class = static_cast<UBlueprintGeneratedClass*>(Object);
		if (Class->IsChildOf(ScriptClass) && !Class->IsPendingKill())
		{
			Removed.Add(Class);
		}
	}
	// A variable of a remaining script class must not be left with a freed type.
	for (UObject* Object : AllScriptClasses)
	{
		UBlueprintGeneratedClass* Class = static_cast<UBlueprintGeneratedClass*>(Object);
		if (Removed.Contains(Class) || Class->IsPendingKill())
		{
			continue;
		}
		// Inherited variables can be left out: a remaining class has no removed ancestor, so the
		// script class that declares such a variable is checked in its own turn.
		for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (const UClass* Type = FindReferencedRemovedClass(*It, Removed))
			{
				UE_LOG(LogScriptClass, Error, TEXT("RemoveScriptClass: %s is the type of %s.%s; remove that class first"),
					*Type->GetPathName(), *Class->GetPathName(), *It->GetName());
				return false;
			}
		}
	}

	// Instances first: actors leave their world as if destroyed by hand.
	TArray<UObject*> Instances;
	// The last argument excludes objects with that flag; the default objects are dealt with
	// together with their classes below.
	GetObjectsOfClass(ScriptClass, Instances, /*bIncludeDerivedClasses*/ true, RF_ClassDefaultObject);
	for (UObject* Instance : Instances)
	{
		if (AActor* Actor = Cast<AActor>(Instance))
		{
			if (!Actor->IsPendingKillPending())
			{
				Actor->Destroy();
			}
		}
		Instance->MarkPendingKill();
	}

	// Then the classes, their default objects and their packages.
	for (UBlueprintGeneratedClass* Class : Removed)
	{
		// Passing false avoids making a default object only to throw it away.
		UObject* DefaultObject = Class->GetDefaultObject(/*bCreateIfNeeded*/ false);
		UPackage* Package = Class->GetOutermost();
		Class->RemoveFromRoot();
		Class->MarkPendingKill();
		if (DefaultObject)
		{
			DefaultObject->RemoveFromRoot();
			DefaultObject->MarkPendingKill();
		}
		// When two removed classes share a package, the first turn finds the other class alive and
		// keeps the package; the second turn finds the first class pending kill and lets the
		// package go.
		if (Package && HoldsOnly(Package, Class, DefaultObject))
		{
			Package->RemoveFromRoot();
			Package->MarkPendingKill();
		}
	}
	CollectGarbage(RF_NoFlags);
	return true;
}
