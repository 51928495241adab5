// UBlueprintGeneratedClass: the class of a script class (the host's stand-in for a compiled
// Blueprint). Its instances are classes made at run time by FScriptClassBuilder
// (Host/ScriptClassBuilder.h); text export names them BlueprintGeneratedClass'"/Game/Dir/BP_X.BP_X_C"'.
// Their behaviour lives in their functions: overrides of the parent's Blueprint events, the
// construction script among them (an override of AActor::UserConstructionScript).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/ObjectMacros.h"

class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	DECLARE_CLASS(UBlueprintGeneratedClass, UClass, CLASS_Native | CLASS_Intrinsic | CLASS_MatchedSerializers,
		CASTCLASS_None, TEXT("/Script/Engine"), ENGINE_API)
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UBlueprintGeneratedClass)

public:
	UBlueprintGeneratedClass() = default;
	UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer)
		: UClass(ObjectInitializer)
	{
	}

	// The script classes of InClass's hierarchy, InClass first when it is one, up to the first
	// native class. True when there is at least one.
	static bool GetGeneratedClassesHierarchy(const UClass* InClass, TArray<const UBlueprintGeneratedClass*>& OutBPGClasses);

	// The first native class above InClass (InClass itself when native).
	static UClass* FindNativeParentClass(const UClass* InClass);
};

template <>
ENGINE_API UClass* StaticClass<UBlueprintGeneratedClass>();
