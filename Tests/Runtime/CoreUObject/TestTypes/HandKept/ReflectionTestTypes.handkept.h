// The reflection code of TestTypes/ReflectionTestTypes.h, written by hand in the header tool's
// output shape, so the object-system tests need no tool. Copied into the build tree as
// ReflectionTestTypes.generated.h.
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#ifdef COREUOBJECTTESTS_ReflectionTestTypes_generated_h
#error "ReflectionTestTypes.generated.h already included, missing '#pragma once' in ReflectionTestTypes.h"
#endif
#define COREUOBJECTTESTS_ReflectionTestTypes_generated_h

// Supplies the members that reflected test types pull in through their GENERATED_BODY macros, and
// declares the templates that lead from a C++ type to its type object. The header joins
// CURRENT_FILE_ID with the line of each GENERATED_BODY to form the macro name it expands. The
// numbers in these names must therefore equal line numbers in ReflectionTestTypes.h, and moving a
// type there means renaming its macros here. The functions are only declared here, so their
// definitions have to be linked in separately.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_25_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTestPair_Statics; \
	static class UScriptStruct* StaticStruct();
// Lets generic code ask for the type object by template argument. The struct keyword in the
// argument also declares the type, which is not defined yet at this point.
template<> COREUOBJECTTESTS_API UScriptStruct* StaticStruct<struct FTestPair>();

// The friend line gives the construction data access to private members, whose offsets it may
// need.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_39_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTestPlain_Statics; \
	static class UScriptStruct* StaticStruct();
template<> COREUOBJECTTESTS_API UScriptStruct* StaticStruct<struct FTestPlain>();

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_52_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTestHolder_Statics; \
	static class UScriptStruct* StaticStruct();
template<> COREUOBJECTTESTS_API UScriptStruct* StaticStruct<struct FTestHolder>();

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_61_GENERATED_BODY \
	friend struct Z_Construct_UScriptStruct_FTestNested_Statics; \
	static class UScriptStruct* StaticStruct();
template<> COREUOBJECTTESTS_API UScriptStruct* StaticStruct<struct FTestNested>();

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_67_PROLOG
// The header declares no constructor for this class, so the body supplies one. Copy and move are
// deleted because an object's identity is its address and its registration. The closing private:
// makes members that follow the macro private until the header names another access level.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_70_GENERATED_BODY \
public: \
	DECLARE_CLASS(UTestComponent, UObject, COMPILED_IN_FLAGS(0 | CLASS_DefaultToInstanced | CLASS_EditInlineNew), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	friend struct Z_Construct_UClass_UTestComponent_Statics; \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestComponent) \
	UTestComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \
	UTestComponent(UTestComponent&&) = delete; \
	UTestComponent(const UTestComponent&) = delete; \
private:

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_76_PROLOG
// Super is UTestComponent here, so the initializer passes through that constructor before it
// reaches UObject.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_79_GENERATED_BODY \
public: \
	DECLARE_CLASS(UTestSubComponent, UTestComponent, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	friend struct Z_Construct_UClass_UTestSubComponent_Statics; \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestSubComponent) \
	UTestSubComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \
	UTestSubComponent(UTestSubComponent&&) = delete; \
	UTestSubComponent(const UTestSubComponent&) = delete; \
private:

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_82_PROLOG
// Declares the exec functions through which reflected calls reach Compute, Reset and Twice. There
// is no constructor body, unlike in UTestComponent, because the class has its own in
// ReflectionTestTypes.cpp; adding one here would define it twice. CLASS_Config goes together with
// StaticConfigName, which tells the config system which file the class belongs to.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_85_GENERATED_BODY \
public: \
	DECLARE_FUNCTION(execCompute); \
	DECLARE_FUNCTION(execReset); \
	DECLARE_FUNCTION(execTwice); \
	DECLARE_CLASS(UTestBaseObject, UObject, COMPILED_IN_FLAGS(0 | CLASS_Config), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	static const TCHAR* StaticConfigName() { return TEXT("Varo"); } \
	friend struct Z_Construct_UClass_UTestBaseObject_Statics; \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestBaseObject) \
	UTestBaseObject(UTestBaseObject&&) = delete; \
	UTestBaseObject(const UTestBaseObject&) = delete; \
private:

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_154_PROLOG
// The constructor has to forward ObjectInitializer: the base constructor uses it to create the
// Component subobject.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_157_GENERATED_BODY \
public: \
	DECLARE_CLASS(UTestDerivedObject, UTestBaseObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	friend struct Z_Construct_UClass_UTestDerivedObject_Statics; \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestDerivedObject) \
	UTestDerivedObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \
	UTestDerivedObject(UTestDerivedObject&&) = delete; \
	UTestDerivedObject(const UTestDerivedObject&) = delete; \
private:

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_163_PROLOG
// Uses the plain constructor call, since this class has a constructor without parameters, where
// the others take an ObjectInitializer.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_166_GENERATED_BODY \
public: \
	DECLARE_CLASS(UTestPlainObject, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	friend struct Z_Construct_UClass_UTestPlainObject_Statics; \
	DEFINE_DEFAULT_CONSTRUCTOR_CALL(UTestPlainObject) \
	UTestPlainObject(UTestPlainObject&&) = delete; \
	UTestPlainObject(const UTestPlainObject&) = delete; \
private:

#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_175_PROLOG
// CLASS_Abstract blocks ordinary instances, but the default object is still constructed, so the
// constructor and its call are needed here too.
#define CoreUObjectTests_TestTypes_ReflectionTestTypes_h_178_GENERATED_BODY \
public: \
	DECLARE_CLASS(UTestAbstractObject, UObject, COMPILED_IN_FLAGS(0 | CLASS_Abstract), CASTCLASS_None, TEXT("/Script/CoreUObjectTests"), NO_API) \
	friend struct Z_Construct_UClass_UTestAbstractObject_Statics; \
	DEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UTestAbstractObject) \
	UTestAbstractObject(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : Super(ObjectInitializer) {} \
	UTestAbstractObject(UTestAbstractObject&&) = delete; \
	UTestAbstractObject(const UTestAbstractObject&) = delete; \
private:

#undef CURRENT_FILE_ID
// Undefined first because another generated header may have set it. GENERATED_BODY uses the value
// in force where it is expanded, so an include placed after this one in the type header could
// redirect its macros.
#define CURRENT_FILE_ID CoreUObjectTests_TestTypes_ReflectionTestTypes_h

// Each specialisation must return the same object as the class's own StaticClass(), which the
// registration tests compare for UTestBaseObject.
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestComponent>();
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestSubComponent>();
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestBaseObject>();
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestDerivedObject>();
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestPlainObject>();
template<> COREUOBJECTTESTS_API UClass* StaticClass<class UTestAbstractObject>();

// Applies op to each declared enumerator in turn. The hidden _MAX entry is not among them, so a
// new enumerator has to be added here by hand.
#define FOREACH_ENUM_ETESTKIND(op) \
	op(ETestKind::E_Kind_Alpha) \
	op(ETestKind::E_Kind_Beta) \
	op(ETestKind::E_Kind_Gamma)
// Declared early with its underlying type so that StaticEnum can be specialised before the full
// definition. The type must stay uint8 in both places or the declarations conflict.
enum class ETestKind : uint8;
template<> COREUOBJECTTESTS_API UEnum* StaticEnum<ETestKind>();
