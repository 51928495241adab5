// FScriptClassBuilder: makes script classes, the host's stand-in for compiled Blueprints. A script
// class is a UBlueprintGeneratedClass with a native (or script) parent, registered under an asset
// path such as "/Game/Blueprints/BP_Square.BP_Square_C", with script variables, default values,
// overrides of the parent's Blueprint events written in C++ and an optional construction script.
//
//	UBlueprintGeneratedClass* Class = FScriptClassBuilder(TEXT("/Game/Blueprints/BP_Square"), ASquareSpawn::StaticClass())
//		.AddVariable<int32>(TEXT("Rows"), 3)
//		.SetDefault<EPreviewType>(TEXT("PreviewType"), EPreviewType::E_Preview_SkeletalMesh)
//		.Override(TEXT("PreviewSpawnRule"), [](FScriptCall& Call) {
//			ASquareSpawn* Spawner = Call.GetSelf<ASquareSpawn>();
//			Spawner->SpawnPreviewActor(FTransform::Identity);
//		})
//		.Build();
//
// Classes stay registered (rooted) until RemoveScriptClass.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Templates/Casts.h"
#include "Templates/Function.h"
#include "Templates/SubclassOf.h"
#include "Host/PropertyFactory.h"
#include "UObject/UnrealType.h"

#include <type_traits>

class AActor;

ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogScriptClass, Log, All);

// A construction script: runs on a new actor after its properties are set, before it begins play.
using FScriptConstructionScript = TFunction<void(AActor* Actor)>;

namespace ScriptClassDetail
{
	// The class a property of C++ type T refers to (T*, TSubclassOf<T>, arrays of them), as the
	// generated code's ClassFunc; null for other kinds.
	template <typename T, typename = void>
	struct TReferencedClass
	{
		static constexpr UClass* (*Func)() = nullptr;
	};
	template <typename T>
	struct TReferencedClass<T*, typename std::enable_if<std::is_class<T>::value
									&& !std::is_same<typename std::remove_cv<T>::type, UClass>::value>::type>
	{
		static UClass* Get() { return T::StaticClass(); }
		static constexpr UClass* (*Func)() = &Get;
	};
	template <typename T>
	struct TReferencedClass<TSubclassOf<T>>
	{
		static UClass* Get() { return T::StaticClass(); }
		static constexpr UClass* (*Func)() = &Get;
	};
	template <typename T>
	struct TReferencedClass<TArray<T>> : TReferencedClass<T>
	{
	};

	// A new property for a value of C++ type T, made by the same factories as reflected members.
	template <typename T>
	FProperty* NewPropertyFor(FFieldVariant Owner, const TCHAR* Name, EPropertyFlags Flags)
	{
		const HostCodeGen::FPropertyParams Params{TCHAR_TO_UTF8(Name), Flags, 0, &HostCodeGen::TPropertyFactory<T>::New,
			TReferencedClass<T>::Func, nullptr, 0};
		return HostCodeGen::TPropertyFactory<T>::New(Owner, Params);
	}

	// True when Property holds values of C++ type T (same property kind and referenced types).
	template <typename T>
	bool HoldsType(const FProperty* Property)
	{
		if (!Property)
		{
			return false;
		}
		FProperty* Probe = NewPropertyFor<T>(FFieldVariant(), TEXT("Probe"), CPF_None);
		const bool bSameType = Probe && Probe->SameType(Property);
		delete Probe;
		return bSameType;
	}

	// The C++ type Property holds, for messages ("int32", "TArray<FString>").
	ENGINE_API FString DescribeType(const FProperty* Property);
	template <typename T>
	FString DescribeTypeOf()
	{
		FProperty* Probe = NewPropertyFor<T>(FFieldVariant(), TEXT("Probe"), CPF_None);
		const FString Description = DescribeType(Probe);
		delete Probe;
		return Description;
	}
} // namespace ScriptClassDetail

// What an override receives: the object it runs on, the parameter block of the event and the way
// to the parent's body.
class ENGINE_API FScriptCall
{
public:
	FScriptCall(UObject* InSelf, UFunction* InFunction, void* InParms);

	UObject* GetSelf() const { return Self; }
	template <class T>
	T* GetSelf() const
	{
		return CastChecked<T>(Self);
	}
	// The override being run; its parameters are those of the event it overrides.
	UFunction* GetFunction() const { return Function; }
	void* GetParms() const { return Parms; }

	// The parameter named Name (ReturnValue for the result), or null.
	FProperty* FindParam(const TCHAR* Name) const;
	// The parameter named Name, which must hold a T: read it, or write it for out parameters and
	// the result. A wrong name or type is a programming error and fails a check.
	template <typename T>
	T& Param(const TCHAR* Name) const
	{
		FProperty* Property = FindParam(Name);
		checkf(Property && Parms, TEXT("%s has no parameter named %s"), *GetNameSafe(Function), Name);
		checkf(ScriptClassDetail::HoldsType<T>(Property), TEXT("Parameter %s of %s is a %s, not a %s"), Name,
			*GetNameSafe(Function), *ScriptClassDetail::DescribeType(Property), *ScriptClassDetail::DescribeTypeOf<T>());
		return *Property->ContainerPtrToValuePtr<T>(Parms);
	}
	template <typename T>
	T& ReturnValue() const
	{
		return Param<T>(TEXT("ReturnValue"));
	}

	// Runs the parent's body with the same parameters: a parent script class's override, else the
	// native body (Foo_Implementation), else nothing (an implementable event).
	void CallParent() const;

private:
	UObject* Self;
	UFunction* Function;
	void* Parms;
};

// The body of an override.
using FScriptOverride = TFunction<void(FScriptCall& Call)>;

// Describes one script class and makes it with Build(). Problems (a bad path, a path in use, an
// unknown property or event, a value of the wrong type) are logged to LogScriptClass as errors;
// Build() then makes nothing and returns null.
class ENGINE_API FScriptClassBuilder
{
public:
	// Script variables are editable and visible to Blueprints unless told otherwise.
	static constexpr EPropertyFlags DefaultVariableFlags = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible);

	// ClassPath is the class's object path ("/Game/Blueprints/BP_Square.BP_Square_C") or the
	// asset's package path ("/Game/Blueprints/BP_Square"), to which the class name "<Asset>_C" is
	// added. ParentClass is any class: native or another script class.
	FScriptClassBuilder(const TCHAR* ClassPath, UClass* InParentClass);
	~FScriptClassBuilder();
	FScriptClassBuilder(const FScriptClassBuilder&) = delete;
	FScriptClassBuilder& operator=(const FScriptClassBuilder&) = delete;

	// ---- script variables (laid out after the parent's properties, in the order added) ----
	template <typename T>
	FScriptClassBuilder& AddVariable(const TCHAR* Name, EPropertyFlags Flags = DefaultVariableFlags)
	{
		const FString VariableName(Name);
		return AddVariableFactory(Name, [VariableName, Flags](FFieldVariant Owner) {
			return ScriptClassDetail::NewPropertyFor<T>(Owner, *VariableName, Flags);
		});
	}
	template <typename T>
	FScriptClassBuilder& AddVariable(const TCHAR* Name, const T& DefaultValue, EPropertyFlags Flags = DefaultVariableFlags)
	{
		AddVariable<T>(Name, Flags);
		return SetDefault<T>(Name, DefaultValue);
	}
	// An object reference to instances of PropertyClass (a script class, say).
	FScriptClassBuilder& AddObjectVariable(const TCHAR* Name, UClass* PropertyClass, EPropertyFlags Flags = DefaultVariableFlags);
	// Metadata of a script variable added before (Category is "Default" unless set).
	FScriptClassBuilder& SetVariableMetaData(const TCHAR* VariableName, const TCHAR* Key, const TCHAR* Value);

	// ---- default values (of inherited and own properties, in the class default object) ----
	template <typename T>
	FScriptClassBuilder& SetDefault(const TCHAR* PropertyName, const T& Value)
	{
		const FString Name(PropertyName);
		return AddDefaultEdit([Name, Value](UClass* Class, UObject* DefaultObject, FString& OutError) {
			FProperty* Property = Class->FindPropertyByName(FName(*Name));
			if (!Property)
			{
				OutError = FString::Printf(TEXT("no property named %s"), *Name);
				return false;
			}
			if (!ScriptClassDetail::HoldsType<T>(Property))
			{
				OutError = FString::Printf(TEXT("property %s is a %s, not a %s"), *Name,
					*ScriptClassDetail::DescribeType(Property), *ScriptClassDetail::DescribeTypeOf<T>());
				return false;
			}
			*Property->ContainerPtrToValuePtr<T>(DefaultObject) = Value;
			return true;
		});
	}
	// The value written in the engine's text syntax ("3", "(X=1.0,Y=2.0,Z=0.0)", "E_Preview_StaticMesh").
	FScriptClassBuilder& SetDefaultFromText(const TCHAR* PropertyName, const TCHAR* ValueText);
	// Free-form changes to the default object (components, nested values); runs after the values above.
	FScriptClassBuilder& EditDefaultObject(TFunction<void(UObject* DefaultObject)> Edit);

	// ---- behaviour ----
	// Overrides the Blueprint event FunctionName (BlueprintNativeEvent or BlueprintImplementableEvent)
	// of the parent chain. A second override of the same event replaces the first.
	FScriptClassBuilder& Override(const TCHAR* FunctionName, FScriptOverride Body);
	// Runs on each new actor of the class (after the parent script class's construction script),
	// in the engine's construction step at the end of its spawn (FinishSpawning): after its
	// properties are set, before BeginPlay. Actor classes only. It becomes the class's override of
	// AActor::UserConstructionScript, which calls its parent first; do not override that event too.
	FScriptClassBuilder& SetConstructionScript(FScriptConstructionScript Script);

	// Makes and registers the class; null (and nothing made) after any error. Once per builder.
	UBlueprintGeneratedClass* Build();

	// ---- the registry of script classes ----
	// The script class at ClassPath (either form of the constructor), or null.
	static UBlueprintGeneratedClass* FindScriptClass(const TCHAR* ClassPath);
	// Unregisters ScriptClass and every script class derived from it: their instances are removed
	// first (actors are destroyed in their world), then the classes, their default objects and their
	// packages are freed (collected at once). References to any of them in reflected properties
	// become null. Refused (false, with an error) when a remaining script class has a variable whose
	// type is one of these classes, or when ScriptClass is not a script class.
	static bool RemoveScriptClass(UClass* ScriptClass);

private:
	using FPropertyFactory = TFunction<FProperty*(FFieldVariant Owner)>;
	using FDefaultEdit = TFunction<bool(UClass* Class, UObject* DefaultObject, FString& OutError)>;

	struct FVariable
	{
		FName Name;
		FPropertyFactory MakeProperty;
		TArray<TPair<FName, FString>> MetaData;
	};
	struct FOverride
	{
		FName FunctionName;
		FScriptOverride Body;
	};

	FScriptClassBuilder& AddVariableFactory(const TCHAR* Name, FPropertyFactory MakeProperty);
	FScriptClassBuilder& AddDefaultEdit(FDefaultEdit Edit);
	void ReportError(const FString& Message);
	bool ValidateBeforeBuild();
	bool ApplyDefaults(UBlueprintGeneratedClass* Class);

	FString PackageName;
	FString ClassName;
	UClass* ParentClass = nullptr;
	TArray<FVariable> Variables;
	TArray<FDefaultEdit> DefaultEdits;
	TArray<FOverride> Overrides;
	int32 NumErrors = 0;
	bool bHasConstructionScript = false;
	bool bIsBuilt = false;
};
