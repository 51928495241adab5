// UObject: the base class of every reflected class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "UObject/ScriptDelegates.h"

class UFunction;
class UWorld;
class FProperty;
struct FPropertyChangedEvent;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers, CASTCLASS_None,
		TEXT("/Script/CoreUObject"), COREUOBJECT_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UObject)

public:
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	UObject(UObject&&) = delete;
	UObject(const UObject&) = delete;

	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	static void StaticRegisterNativesUObject() {}

	// ---- lifetime ----
	// After the constructor, once the object's properties hold their initial values.
	virtual void PostInitProperties();
	// After a class default object is fully made.
	virtual void PostCDOContruct() {}
	// After the object's properties were read from a level file or pasted text.
	virtual void PostLoad();
	virtual void PostEditImport() {}
	// Before the object is freed: release what it holds (called once, by ConditionalBeginDestroy).
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();
	void ConditionalPostLoad();

#if WITH_EDITOR
	// ---- editor notifications (the Details panel calls these around a change) ----
	virtual void PreEditChange(FProperty* PropertyAboutToChange);
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent);
	virtual bool CanEditChange(const FProperty* InProperty) const;
	virtual void PostEditUndo() {}
#endif

	// Marks the object as about to change (the host keeps no transaction buffer); returns whether
	// the object is transactional.
	virtual bool Modify(bool bAlwaysMarkDirty = true);

	// Moves the object to another name and/or outer. NewName null keeps the name (or makes a unique
	// one when the new outer already holds that name). REN_Test only checks.
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	// The world the object lives in; objects outside a world have none.
	virtual UWorld* GetWorld() const;

	// The class default object for an instance, the parent class's default object for a default object.
	UObject* GetArchetype() const;
	// Calls the UFUNCTION FunctionName of Object with the values at Args (one per parameter, of the
	// parameter's C++ type and ArgSizes[i] bytes), copying out parameters back and the return value
	// to ReturnValue. A parameter count or size that does not match the function is fatal. For
	// delegates bound with CreateUFunction.
	static void HostCallUFunction(UObject* Object, FName FunctionName, void* const* Args, const int32* ArgSizes, int32 NumArgs,
		void* ReturnValue, int32 ReturnValueSize);

	// This object as the native interface class of InterfaceClass (UName), or null when its class
	// does not implement it.
	void* GetInterfaceAddress(UClass* InterfaceClass);

	virtual FString GetDesc() { return FString(); }
	virtual bool IsEditorOnly() const { return false; }

	// ---- reflected functions ----
	// Runs Function on this object with its parameter block. The function is resolved again by name
	// on the object's own class, so an override in a derived (script) class runs. A function with a
	// script body runs that, one with a native thunk runs the thunk, and an event with neither does
	// nothing (its outputs keep what the caller put in Parms).
	virtual void ProcessEvent(UFunction* Function, void* Parms);
	// The function named InName of the object's class, the most derived first; null if none.
	UFunction* FindFunction(FName InName) const;
	// As FindFunction, but a missing function is a fatal error.
	UFunction* FindFunctionChecked(FName InName) const;

	// ---- default subobjects (only inside a constructor) ----
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(
			CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, /*bIsRequired*/ true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(),
			TClassToConstructByDefault::StaticClass(), /*bIsRequired*/ true, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateEditorOnlyDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return CreateDefaultSubobject<TReturnType>(SubobjectName, bTransient);
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault,
		bool bIsRequired, bool bIsTransient);
};

template <>
COREUOBJECT_API UClass* StaticClass<UObject>();

// Non-null and not pending kill.
FORCEINLINE bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}
