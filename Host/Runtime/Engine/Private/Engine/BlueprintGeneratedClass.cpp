/*
 * Creates and registers the class object for UBlueprintGeneratedClass, and walks class inheritance
 * chains to separate script-generated classes from native ones. The class object is built on first
 * request and shared afterwards; a static registration object makes it reachable by name.
 */
#include "Engine/BlueprintGeneratedClass.h"

#include "Templates/Casts.h"
#include "Host/CodeGen.h"

UClass* UBlueprintGeneratedClass::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	// The static pointer makes this a one-time build. It is filled by the call below, and the flag
	// is set before StaticLink runs.
	if (!Class)
	{
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("BlueprintGeneratedClass"), Class,
			sizeof(UBlueprintGeneratedClass), alignof(UBlueprintGeneratedClass), StaticClassFlags, StaticClassCastFlags(),
			&UBlueprintGeneratedClass::__DefaultConstructor, &UClass::StaticClass, &UObject::StaticClass);
		Class->ClassFlags |= CLASS_Constructed;
		Class->StaticLink();
	}
	return Class;
}

template <>
ENGINE_API UClass* StaticClass<UBlueprintGeneratedClass>()
{
	return UBlueprintGeneratedClass::StaticClass();
}

ENGINE_API UClass* Z_Construct_UClass_UBlueprintGeneratedClass_NoRegister()
{
	return UBlueprintGeneratedClass::StaticClass();
}

namespace
{
	UObject* RegisterBlueprintGeneratedClass()
	{
		return UBlueprintGeneratedClass::StaticClass();
	}

	// Registered with the engine's other types, so that text naming the class (a class reference
	// written BlueprintGeneratedClass'"..."') finds it before any script class exists.
	const HostCodeGen::FRegisterCompiledInInfo GRegisterBlueprintGeneratedClass(HostCodeGen::ERegisteredKind::Class,
		TEXT("/Script/Engine"), TEXT("BlueprintGeneratedClass"), &RegisterBlueprintGeneratedClass);
} // namespace

// Collects the generated classes from InClass upwards, most derived first. For B deriving from A
// deriving from a native class, the result is B, A. The output is emptied first, so a null InClass
// gives an empty array and false.
bool UBlueprintGeneratedClass::GetGeneratedClassesHierarchy(const UClass* InClass,
	TArray<const UBlueprintGeneratedClass*>& OutBPGClasses)
{
	OutBPGClasses.Empty();
	for (const UClass* Class = InClass; Class; Class = Class->GetSuperClass())
	{
		if (const UBlueprintGeneratedClass* ScriptClass = Cast<UBlueprintGeneratedClass>(Class))
		{
			OutBPGClasses.Add(ScriptClass);
		}
		else if (Class->HasAnyClassFlags(CLASS_Native))
		{
			// Nothing above the first native class is looked at.
			break;
		}
	}
	return OutBPGClasses.Num() > 0;
}

// Returns InClass itself if it is native, and null if InClass is null or the chain has no native
// class.
UClass* UBlueprintGeneratedClass::FindNativeParentClass(const UClass* InClass)
{
	const UClass* Class = InClass;
	while (Class && !Class->HasAnyClassFlags(CLASS_Native))
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}
