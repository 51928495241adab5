/*
 * Supplies the default behaviour of objects: load and destroy steps, edit checks and
 * notifications, renaming, world and archetype lookup, and calls of reflected functions. The
 * Conditional methods use object flags to keep the overridable hooks from running again, so
 * callers should go through them. World and archetype lookups climb the chain of outers. A call by
 * name starts in HostCallUFunction, which packs the arguments into a parameter buffer, and ends in
 * ProcessEvent, which chooses the override to run.
 */
#include "UObject/Object.h"
#include "Host/CodeGen.h"

#include "UObject/Class.h"
#include "UObject/ObjectInitializerStack.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"

UObject::UObject() = default;

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	(void)ObjectInitializer;
}

void UObject::PostInitProperties() {}

void UObject::PostLoad() {}

void UObject::BeginDestroy() {}

void UObject::FinishDestroy() {}

bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	// Set before the hook runs, so a nested call from inside BeginDestroy returns false instead of
	// running it again.
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	return true;
}

bool UObject::ConditionalFinishDestroy()
{
	if (HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	return true;
}

void UObject::ConditionalPostLoad()
{
	if (HasAnyFlags(RF_NeedPostLoad))
	{
		// Cleared first, so PostLoad code that comes back to this object does not run the hook a
		// second time.
		ClearFlags(RF_NeedPostLoad);
		PostLoad();
	}
}

#if WITH_EDITOR
void UObject::PreEditChange(FProperty* PropertyAboutToChange)
{
	(void)PropertyAboutToChange;
	Modify();
}

FCoreUObjectDelegates::FOnObjectPropertyChanged FCoreUObjectDelegates::OnObjectPropertyChanged;

void UObject::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	FCoreUObjectDelegates::OnObjectPropertyChanged.Broadcast(this, PropertyChangedEvent);
}

bool UObject::CanEditChange(const FProperty* InProperty) const
{
	if (!InProperty)
	{
		return true;
	}
	if (InProperty->HasAnyPropertyFlags(CPF_EditConst))
	{
		return false;
	}
	// EditCondition="bFlag" or "!bFlag": the named bool property of this object decides.
	FString Condition = InProperty->GetMetaData(TEXT("EditCondition"));
	Condition.TrimStartAndEndInline();
	if (Condition.IsEmpty())
	{
		return true;
	}
	const bool bNegated = Condition.StartsWith(TEXT("!"));
	if (bNegated)
	{
		Condition.RightChopInline(1);
		Condition.TrimStartInline();
	}
	// For "! bLocked" the lookup uses "bLocked", and a true value there makes the property
	// read-only. A name that matches no bool property leaves it editable.
	const FBoolProperty* ConditionProperty = FindFProperty<FBoolProperty>(GetClass(), FName(*Condition));
	if (!ConditionProperty)
	{
		return true;
	}
	const bool bValue = ConditionProperty->GetPropertyValue_InContainer(this);
	return bNegated ? !bValue : bValue;
}
#endif

bool UObject::Modify(bool bAlwaysMarkDirty)
{
	if (bAlwaysMarkDirty)
	{
		MarkPackageDirty();
	}
	// There is no transaction buffer, so nothing was saved for undo.
	return false;
}

bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, ERenameFlags Flags)
{
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	FName NewName = (InName && *InName) ? FName(InName) : GetFName();
	UObject* Existing = StaticFindObjectFastInternal(nullptr, TargetOuter, NewName);
	if (Existing && Existing != this)
	{
		if (InName && *InName)
		{
			if (!(Flags & REN_Test))
			{
				UE_LOG(LogObj, Error, TEXT("Cannot rename %s to %s: that name is taken in %s"), *GetFullName(),
					*NewName.ToString(), TargetOuter ? *TargetOuter->GetPathName() : TEXT("None"));
			}
			return false;
		}
		// The caller asked for no particular name, so a clash in the target outer is settled with
		// a fresh name rather than a failure.
		NewName = MakeUniqueObjectName(TargetOuter, GetClass(), GetFName());
	}
	// A test stops here, before anything on the object changes.
	if (Flags & REN_Test)
	{
		return true;
	}
	if (!(Flags & REN_DoNotDirty))
	{
		Modify();
	}
	LowLevelRename(NewName, TargetOuter);
	if (!(Flags & REN_DoNotDirty))
	{
		// Marked after the move as well, since the object may now sit in another package than the
		// one it left.
		MarkPackageDirty();
	}
	return true;
}

UWorld* UObject::GetWorld() const
{
	// A default object is in no world; any other object is in its outer's.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

UObject* UObject::GetArchetype() const
{
	UClass* Class = GetClass();
	if (!Class)
	{
		return nullptr;
	}
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		// The archetype of a class's default object is the parent class's default object; a class
		// without a parent has none.
		UClass* SuperClass = Class->GetSuperClass();
		return SuperClass ? SuperClass->GetDefaultObject() : nullptr;
	}
	// A default subobject starts from the same-named subobject of its outer's archetype.
	if (HasAnyFlags(RF_DefaultSubObject) && GetOuter())
	{
		if (UObject* OuterArchetype = GetOuter()->GetArchetype())
		{
			UObject* Match = StaticFindObjectFastInternal(nullptr, OuterArchetype, GetFName());
			// A same-named object of another class cannot serve as the template, so the class
			// default is used instead.
			if (Match && Match->GetClass() == Class)
			{
				return Match;
			}
		}
	}
	return Class->GetDefaultObject();
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!Function)
	{
		return;
	}
	UFunction* ToRun = Function;
	// An override in a class derived from the function's owner (a script class) runs instead.
	// An object of the owner class itself has none.
	UClass* Class = GetClass();
	if (Class && Class != Function->GetOuter())
	{
		UFunction* Resolved = Class->FindFunctionByName(Function->GetFName());
		if (Resolved && Resolved != Function)
		{
			UClass* ResolvedOwner = Resolved->GetOwnerClass();
			UClass* GivenOwner = Function->GetOwnerClass();
			// Only a function whose owner is the given owner or derives from it counts as an
			// override; for a same-named function elsewhere, the given one still runs.
			if (ResolvedOwner && GivenOwner && ResolvedOwner->IsChildOf(GivenOwner))
			{
				ToRun = Resolved;
			}
		}
	}
	ToRun->Invoke(this, Parms);
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
	bool bIsRequired, bool bIsTransient)
{
	// Constructors nest, so the initializer wanted is the one building this object, not simply the
	// innermost.
	FObjectInitializer* Initializer = FObjectInitializerStack::FindFor(this);
	if (!Initializer)
	{
		UE_LOG(LogObj, Error,
			TEXT("CreateDefaultSubobject(%s) on %s: default subobjects can only be made inside the object's constructor"),
			*SubobjectFName.ToString(), *GetFullName());
		return nullptr;
	}
	return Initializer->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired,
		bIsTransient);
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	return HostCodeGen::CastToInterface(this, InterfaceClass);
}

// Args holds one pointer per parameter, in the order the function's properties are iterated and
// without the return value; ArgSizes holds the matching sizes.
void UObject::HostCallUFunction(UObject* Object, FName FunctionName, void* const* Args, const int32* ArgSizes, int32 NumArgs,
	void* ReturnValue, int32 ReturnValueSize)
{
	check(Object != nullptr);
	UFunction* Function = Object->FindFunctionChecked(FunctionName);
	// At least one byte, so a function without parameters still gets a real buffer.
	const int32 BufferSize = FMath::Max(int32(Function->ParmsSize), 1);
	void* Buffer = FMemory::Malloc(SIZE_T(BufferSize), 16);
	FMemory::Memzero(Buffer, SIZE_T(BufferSize));
	TArray<FProperty*> Parameters;
	FProperty* ReturnProperty = nullptr;
	// The walk stops at the first property that is not a parameter, so parameters must come before
	// locals. Values are initialized here because the copies below assign into them.
	for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->InitializeValue_InContainer(Buffer);
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnProperty = *It;
		}
		else
		{
			Parameters.Add(*It);
		}
	}
	checkf(Parameters.Num() == NumArgs, TEXT("Delegate bound to %s passes %d parameters, the function takes %d"),
		*FunctionName.ToString(), NumArgs, Parameters.Num());
	for (int32 Index = 0; Index < NumArgs; ++Index)
	{
		checkf(Parameters[Index]->GetSize() == ArgSizes[Index], TEXT("Parameter %s of %s does not match the delegate's type"),
			*Parameters[Index]->GetName(), *FunctionName.ToString());
		Parameters[Index]->CopyCompleteValue(Parameters[Index]->ContainerPtrToValuePtr<void>(Buffer), Args[Index]);
	}
	Object->ProcessEvent(Function, Buffer);
	for (int32 Index = 0; Index < NumArgs; ++Index)
	{
		const FProperty* Parameter = Parameters[Index];
		// What the function wrote to its non-const out parameters goes back to the caller; const
		// ones are inputs and are left alone.
		if (Parameter->HasAnyPropertyFlags(CPF_OutParm) && !Parameter->HasAnyPropertyFlags(CPF_ConstParm))
		{
			Parameter->CopyCompleteValue(Args[Index], Parameter->ContainerPtrToValuePtr<void>(Buffer));
		}
	}
	if (ReturnValue && ReturnProperty)
	{
		checkf(ReturnProperty->GetSize() == ReturnValueSize, TEXT("The return value of %s does not match the delegate's type"),
			*FunctionName.ToString());
		ReturnProperty->CopyCompleteValue(ReturnValue, ReturnProperty->ContainerPtrToValuePtr<void>(Buffer));
	}
	// Values such as strings may own memory outside the buffer, so they are destroyed before it is
	// freed.
	for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->DestroyValue_InContainer(Buffer);
	}
	FMemory::Free(Buffer);
}
