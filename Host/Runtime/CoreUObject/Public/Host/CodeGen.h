// The interface between the header tool's generated code (*.gen.cpp) and the object system.
//
// Generated code describes every reflected type with the constant tables below and hands them to
// the Construct* functions, which build the type objects on first use. Property kinds are not
// spelled by the tool: each property names its C++ member and TPropertyFactory<decltype(member)>
// picks the property class, so a member type the host cannot reflect fails to compile.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"

class UObject;
class UClass;
class UScriptStruct;
class UEnum;
class UFunction;
class FProperty;
class FFieldVariant;
class FObjectInitializer;

namespace HostCodeGen
{
	// One metadata entry, both texts UTF-8. Tables are sorted by key, case-insensitively.
	struct FMetaDataPairParam
	{
		const char* NameUTF8;
		const char* ValueUTF8;
	};

	struct FPropertyParams;

	// Creates the property that Params describes; the caller links it into InOwner.
	using FNewPropertyFunc = FProperty* (*)(FFieldVariant InOwner, const FPropertyParams& Params);

	// Builds the property of a member of C++ type T (defined by the object system for every
	// reflectable type; there is deliberately no generic definition).
	template <typename T, typename Enable = void>
	struct TPropertyFactory;

	struct FPropertyParams
	{
		const char* NameUTF8;         // member or parameter name ("ReturnValue" for a result)
		EPropertyFlags PropertyFlags; // from specifiers, access and parameter passing
		int32 Offset;                 // offset of the member in its struct, class or parameter block
		FNewPropertyFunc NewProperty; // &TPropertyFactory<decltype(Member)>::New
		UClass* (*ClassFunc)();       // referenced class for T*, TSubclassOf<T> and arrays of them,
		                              // as Z_Construct_UClass_T_NoRegister; null for other kinds
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FEnumeratorParam
	{
		const char* NameUTF8; // "EEnum::E_X" for enum class, "E_X" otherwise
		int64 Value;
	};

	struct FEnumParams
	{
		const TCHAR* PackageName;       // "/Script/<Module>"
		const char* NameUTF8;           // registered name, "EPreviewType"
		const char* CppTypeUTF8;        // C++ type name
		const FEnumeratorParam* EnumeratorParams;
		int32 NumEnumerators;           // declared enumerators only; the object system adds _MAX
		uint8 CppForm;                  // UEnum::ECppForm
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FStructParams
	{
		const TCHAR* PackageName;       // "/Script/<Module>"
		UScriptStruct* (*SuperFunc)();  // base struct's construct function, or null
		void* (*StructOpsFunc)();       // returns a new UScriptStruct::ICppStructOps
		const char* NameUTF8;           // registered name, without the F prefix
		SIZE_T SizeOf;
		SIZE_T AlignOf;
		const FPropertyParams* const* PropertyArray; // declaration order
		int32 NumProperties;
		EObjectFlags ObjectFlags;
		uint32 StructFlags;             // EStructFlags the tool knows (Native, RequiredAPI, Atomic, Immutable)
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FFunctionParams
	{
		UClass* (*OuterFunc)();          // owning class's construct function
		const char* NameUTF8;
		int32 ParmsSize;                 // sizeof the parameter struct, 0 without parameters
		const FPropertyParams* const* PropertyArray; // parameters in order, ReturnValue last
		int32 NumProperties;
		uint32 FunctionFlags;            // EFunctionFlags the tool knows; HasOutParms and HasDefaults are derived
		FNativeFuncPtr NativeFunc;       // exec thunk; null for an implementable event
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	// The signature function of a dynamic delegate type, owned by the package that declares it.
	struct FDelegateFunctionParams
	{
		const TCHAR* PackageName;        // "/Script/<Module>"
		const char* NameUTF8;            // "OnHit__DelegateSignature"
		int32 ParmsSize;                 // sizeof DelegateName::FHostParms, 0 without parameters
		const FPropertyParams* const* PropertyArray; // parameters in order, ReturnValue last
		int32 NumProperties;
		uint32 FunctionFlags;            // Public | Delegate (| MulticastDelegate)
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	struct FClassFunctionLinkInfo
	{
		UFunction* (*CreateFuncPtr)();
		const char* FuncNameUTF8;
	};

	struct FClassParams
	{
		UClass* (*ClassNoRegisterFunc)();  // &X::StaticClass
		const char* ClassConfigNameUTF8;   // from config=..., null to inherit
		const FClassFunctionLinkInfo* FunctionLinkArray; // sorted by name
		int32 NumFunctions;
		const FPropertyParams* const* PropertyArray;     // declaration order
		int32 NumProperties;
		uint32 ClassFlags;                 // EClassFlags from specifiers, Native, MatchedSerializers, RequiredAPI
		const FMetaDataPairParam* MetaDataArray;
		int32 NumMetaData;
	};

	// Creates the class object shell (name, size, flags, super class, constructor) the first time a
	// class's StaticClass() runs. The super class is complete before this returns.
	COREUOBJECT_API void GetPrivateStaticClassBody(
		const TCHAR* PackageName,
		const TCHAR* Name,
		UClass*& ReturnClass,
		uint32 InSize,
		uint32 InAlignment,
		EClassFlags InClassFlags,
		EClassCastFlags InClassCastFlags,
		void (*InClassConstructor)(const FObjectInitializer&),
		UClass* (*InSuperClassFn)(),
		UClass* (*InWithinClassFn)());

	// Each fills OutX once (a later call with OutX already set does nothing). OutX is set before the
	// members are built, so a type that refers to itself finds itself.
	COREUOBJECT_API void ConstructUClass(UClass*& OutClass, const FClassParams& Params);
	COREUOBJECT_API void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params);
	COREUOBJECT_API void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params);
	COREUOBJECT_API void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params);

	COREUOBJECT_API void ConstructUDelegateFunction(UFunction*& OutFunction, const FDelegateFunctionParams& Params);

	// Interfaces: each UINTERFACE's generated code hands over how to reach its native interface
	// class (IName) in an object; null when the object's class does not implement it.
	COREUOBJECT_API void RegisterInterfaceCast(UClass* (*InterfaceClassFunc)(), void* (*Cast)(UObject* Object));
	COREUOBJECT_API void* CastToInterface(UObject* Object, const UClass* InterfaceClass);

	struct FRegisterInterfaceCast
	{
		FRegisterInterfaceCast(UClass* (*InterfaceClassFunc)(), void* (*Cast)(UObject* Object))
		{
			RegisterInterfaceCast(InterfaceClassFunc, Cast);
		}
	};

	// Delegate types are found by their C++ name ("FOnHit"): a property of a delegate type asks for
	// its signature with the name the delegate's macro recorded. The generated code of the header
	// that declares the delegate registers its construct function while the library loads.
	COREUOBJECT_API void RegisterDelegateSignature(const TCHAR* DelegateName, UFunction* (*Construct)());
	// The signature function (built on first use), or null when no loaded library declares it.
	COREUOBJECT_API UFunction* FindDelegateSignature(const TCHAR* DelegateName);

	struct FRegisterDelegateSignature
	{
		FRegisterDelegateSignature(const TCHAR* DelegateName, UFunction* (*Construct)())
		{
			RegisterDelegateSignature(DelegateName, Construct);
		}
	};

	// Queues a type for registration while its library loads (static initialisation). The module
	// manager, or ProcessNewlyLoadedUObjects(), later calls Register for every queued type: enums,
	// then structs, then classes, then it creates each class's default object.
	enum class ERegisteredKind : uint8
	{
		Enum,
		Struct,
		Class,
	};
	COREUOBJECT_API void RegisterCompiledInType(ERegisteredKind Kind, const TCHAR* PackageName, const TCHAR* Name,
		UObject* (*Register)());

	struct FRegisterCompiledInInfo
	{
		FRegisterCompiledInInfo(ERegisteredKind Kind, const TCHAR* PackageName, const TCHAR* Name, UObject* (*Register)())
		{
			RegisterCompiledInType(Kind, PackageName, Name, Register);
		}
	};

	// Construction hook for UScriptStruct::ICppStructOps of a struct.
	template <typename T>
	void* NewStructOps();
} // namespace HostCodeGen

// Runs the registration of every type queued so far (see RegisterCompiledInType). The module
// manager calls the second form after loading a module's library, before StartupModule.
COREUOBJECT_API void ProcessNewlyLoadedUObjects();
COREUOBJECT_API void ProcessNewlyLoadedUObjects(FName Package, bool bCanProcessNewlyLoadedObjects);
