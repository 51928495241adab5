// The reflection code of TestTypes/ReflectionTestTypes.h, written by hand in the header tool's
// output shape, so the object-system tests need no tool. Copied into the build tree as
// ReflectionTestTypes.gen.cpp.
#include "UObject/GeneratedCppIncludes.h"
#include "TestTypes/ReflectionTestTypes.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Classes referred to by object and class properties of this file (defined by the module that declares them).
UClass* Z_Construct_UClass_UTestComponent_NoRegister();
// Needed before its definition because the SpawnClass property of UTestBaseObject refers to the
// class it belongs to.
UClass* Z_Construct_UClass_UTestBaseObject_NoRegister();
UClass* Z_Construct_UClass_UObject_NoRegister();
// Declared early because the function descriptions below name this class as their outer, while its
// own definition comes after them and in turn lists those functions.
UClass* Z_Construct_UClass_UTestBaseObject();

// ---- enum ETestKind ----
UEnum* Z_Construct_UEnum_CoreUObjectTests_ETestKind()
{
	// Built on the first call and handed back on later ones, so everyone who asks shares one
	// UEnum. The other construct functions in this file follow the same pattern with a static of
	// their own.
	static UEnum* ReturnEnum = nullptr;
	if (!ReturnEnum)
	{
		// The values are cast from the real enumerators, so renumbering the enum in the header
		// carries over by itself. Adding or renaming one needs a change here, in the metadata and
		// in the count passed to Params.
		static const HostCodeGen::FEnumeratorParam Enumerators[] = {
			{ "ETestKind::E_Kind_Alpha", (int64)ETestKind::E_Kind_Alpha },
			{ "ETestKind::E_Kind_Beta", (int64)ETestKind::E_Kind_Beta },
			{ "ETestKind::E_Kind_Gamma", (int64)ETestKind::E_Kind_Gamma },
		};
		// A plain key belongs to the enum as a whole, and a key with an enumerator's name and a
		// dot before it belongs to that enumerator. Only Alpha has a DisplayName and only Beta a
		// ToolTip of its own.
		static const HostCodeGen::FMetaDataPairParam MetaData[] = {
			{ "BlueprintType", "true" },
			{ "Comment", "// 测试用的种类\n" },
			{ "E_Kind_Alpha.DisplayName", "甲" },
			{ "E_Kind_Alpha.Name", "ETestKind::E_Kind_Alpha" },
			{ "E_Kind_Beta.Name", "ETestKind::E_Kind_Beta" },
			{ "E_Kind_Beta.ToolTip", "The second kind @see ETestKind" },
			{ "E_Kind_Gamma.Name", "ETestKind::E_Kind_Gamma" },
			{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
			{ "ToolTip", "测试用的种类" },
		};
		// The counts 3 and 9 are written by hand and must match the two arrays above, since a bare
		// pointer does not carry its length. The name is given with its E, because enums do not
		// lose their prefix.
		static const HostCodeGen::FEnumParams Params = { TEXT("/Script/CoreUObjectTests"), "ETestKind", "ETestKind",
			Enumerators, 3, 2 /* UEnum::ECppForm::EnumClass */, MetaData, 9 };
		// Takes ReturnEnum by reference and fills it; nothing else in this function sets the value
		// returned below.
		HostCodeGen::ConstructUEnum(ReturnEnum, Params);
	}
	return ReturnEnum;
}
// Lets templated code reach the enum from its C++ type alone, by way of the same construct
// function, so both ways give the same pointer.
template<> UEnum* StaticEnum<ETestKind>() { return Z_Construct_UEnum_CoreUObjectTests_ETestKind(); }
// Adapts the typed getter to the plain UObject* signature that the registration queue stores.
static UObject* Z_Register_ETestKind() { return (UObject*)StaticEnum<ETestKind>(); }
// The constructor of this static object runs when the module is loaded and puts the enum in the
// queue. It only passes the address of Z_Register_ETestKind; the UEnum is built when the queue is
// processed or when someone asks for it earlier.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_ETestKind(HostCodeGen::ERegisteredKind::Enum,
	TEXT("/Script/CoreUObjectTests"), TEXT("ETestKind"), &Z_Register_ETestKind);

// ---- struct FTestPair ----
struct Z_Construct_UScriptStruct_FTestPair_Statics
{
	// The descriptions are static members of one struct so that their initialisers can name each
	// other without a prefix, and so that equal names such as Struct_MetaData do not clash between
	// types.
	static const HostCodeGen::FMetaDataPairParam NewProp_A_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_A;
	static const HostCodeGen::FMetaDataPairParam NewProp_Label_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Label;
	static const HostCodeGen::FMetaDataPairParam NewProp_Numbers_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Numbers;
	// The order of the entries is the order in which the properties are given to the type, so it
	// follows the order of the members in the struct.
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Struct_MetaData[];
	static const HostCodeGen::FStructParams StructParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_A_MetaData[] = {
	{ "Category", "Pair" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The fields are, in order, the name, the property flags, the byte offset, the factory, the getter
// of a referred class, the metadata and its count. Name and offset must speak of the same member:
// a wrong offset would still compile and make reflection read another member's bytes.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_A = {
	"A", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPair, A),
	&HostCodeGen::TPropertyFactory<decltype(FTestPair::A)>::New, nullptr, NewProp_A_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_Label_MetaData[] = {
	{ "Category", "Pair" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The factory is picked by decltype, so if the type of Label changes in the header, the kind of
// property changes with it and this entry can stay as it is.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_Label = {
	"Label", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPair, Label),
	&HostCodeGen::TPropertyFactory<decltype(FTestPair::Label)>::New, nullptr, NewProp_Label_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_Numbers_MetaData[] = {
	{ "Category", "Pair" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The array needs no separate entry for its element: the full type of Numbers, element included,
// reaches the factory through decltype. The getter is null because no class is referred to.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPair_Statics::NewProp_Numbers = {
	"Numbers", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPair, Numbers),
	&HostCodeGen::TPropertyFactory<decltype(FTestPair::Numbers)>::New, nullptr, NewProp_Numbers_MetaData, 2 };
// Three pointers, matched by the 3 in StructParams. A new member needs its own NewProp entry, a
// pointer here and a higher count there.
const HostCodeGen::FPropertyParams* const Z_Construct_UScriptStruct_FTestPair_Statics::PropPointers[] = {
	&NewProp_A, &NewProp_Label, &NewProp_Numbers };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPair_Statics::Struct_MetaData[] = {
	{ "BlueprintType", "true" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Ties the reflected struct to the C++ one. NewStructOps is instantiated on FTestPair itself, and
// size and alignment come from the compiler, so code that holds only the type object can allocate
// and set up an instance, as FRawInstance does in the struct tests. The name is written without
// its F, which is how paths spell it.
const HostCodeGen::FStructParams Z_Construct_UScriptStruct_FTestPair_Statics::StructParams = {
	TEXT("/Script/CoreUObjectTests"), nullptr, &HostCodeGen::NewStructOps<FTestPair>, "TestPair",
	sizeof(FTestPair), alignof(FTestPair), PropPointers, 3, RF_Public | RF_Transient | RF_MarkAsNative,
	0x00000001 /* Native */, Struct_MetaData, 2 };
// The one place that builds this struct. StaticStruct(), the StaticStruct template and the queue
// entry all end up here, so whichever comes first does the work and the rest get the same pointer.
UScriptStruct* Z_Construct_UScriptStruct_FTestPair()
{
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct) HostCodeGen::ConstructUScriptStruct(ReturnStruct, Z_Construct_UScriptStruct_FTestPair_Statics::StructParams);
	return ReturnStruct;
}
UScriptStruct* FTestPair::StaticStruct() { return Z_Construct_UScriptStruct_FTestPair(); }
// Offers the same object to templates that know only the type; the registration tests check that
// the two agree.
template<> UScriptStruct* StaticStruct<FTestPair>() { return FTestPair::StaticStruct(); }
// No cast is needed here, since UScriptStruct derives from UObject.
static UObject* Z_Register_FTestPair() { return FTestPair::StaticStruct(); }
// The name passed here has to equal the one in StructParams: the queue knows the type by this text
// before the object exists.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_FTestPair(HostCodeGen::ERegisteredKind::Struct,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestPair"), &Z_Register_FTestPair);

// ---- struct FTestPlain ----
struct Z_Construct_UScriptStruct_FTestPlain_Statics
{
	// The members of this struct have no Category in their metadata, so each of these arrays holds
	// one pair where those of FTestPair hold two.
	static const HostCodeGen::FMetaDataPairParam NewProp_X_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_X;
	static const HostCodeGen::FMetaDataPairParam NewProp_Y_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Y;
	static const HostCodeGen::FMetaDataPairParam NewProp_bFlag_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_bFlag;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Struct_MetaData[];
	static const HostCodeGen::FStructParams StructParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_X_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The offset is taken from the struct by name and not written as a number, so reordering the
// members or changing the padding needs no edit here.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_X = {
	"X", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPlain, X),
	&HostCodeGen::TPropertyFactory<decltype(FTestPlain::X)>::New, nullptr, NewProp_X_MetaData, 1 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_Y_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_Y = {
	"Y", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPlain, Y),
	&HostCodeGen::TPropertyFactory<decltype(FTestPlain::Y)>::New, nullptr, NewProp_Y_MetaData, 1 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_bFlag_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// STRUCT_OFFSET rests on offsetof, which cannot be applied to a bit-field, so bFlag has to stay an
// ordinary member of the struct.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestPlain_Statics::NewProp_bFlag = {
	"bFlag", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestPlain, bFlag),
	&HostCodeGen::TPropertyFactory<decltype(FTestPlain::bFlag)>::New, nullptr, NewProp_bFlag_MetaData, 1 };
const HostCodeGen::FPropertyParams* const Z_Construct_UScriptStruct_FTestPlain_Statics::PropPointers[] = {
	&NewProp_X, &NewProp_Y, &NewProp_bFlag };
// The text appears twice: Comment keeps the source form with its slashes and line break, ToolTip
// has the bare sentence. A change of wording has to be made in both.
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestPlain_Statics::Struct_MetaData[] = {
	{ "Comment", "// Plain data: no initialisers, so a new instance is all zero.\n" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ToolTip", "Plain data: no initialisers, so a new instance is all zero." },
};
// Metadata count 3, against 2 for FTestPair, because of the Comment and ToolTip pairs. The zeroed
// start that the tests expect of this struct is not stated here; it is reached through the
// operations made for the C++ type.
const HostCodeGen::FStructParams Z_Construct_UScriptStruct_FTestPlain_Statics::StructParams = {
	TEXT("/Script/CoreUObjectTests"), nullptr, &HostCodeGen::NewStructOps<FTestPlain>, "TestPlain",
	sizeof(FTestPlain), alignof(FTestPlain), PropPointers, 3, RF_Public | RF_Transient | RF_MarkAsNative,
	0x00000001 /* Native */, Struct_MetaData, 3 };
// Guarded by its own local static, so it does not depend on whether the other structs have been
// built yet.
UScriptStruct* Z_Construct_UScriptStruct_FTestPlain()
{
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct) HostCodeGen::ConstructUScriptStruct(ReturnStruct, Z_Construct_UScriptStruct_FTestPlain_Statics::StructParams);
	return ReturnStruct;
}
UScriptStruct* FTestPlain::StaticStruct() { return Z_Construct_UScriptStruct_FTestPlain(); }
template<> UScriptStruct* StaticStruct<FTestPlain>() { return FTestPlain::StaticStruct(); }
static UObject* Z_Register_FTestPlain() { return FTestPlain::StaticStruct(); }
// Each type has a queue entry of its own, so a struct is registered even if no property in this
// file uses it, as is the case when only a test asks for TestPlain by path.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_FTestPlain(HostCodeGen::ERegisteredKind::Struct,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestPlain"), &Z_Register_FTestPlain);

// ---- struct FTestHolder ----
struct Z_Construct_UScriptStruct_FTestHolder_Statics
{
	// Part is the single member, and the metadata, pointer array and count below are all sized for
	// one entry.
	static const HostCodeGen::FMetaDataPairParam NewProp_Part_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Part;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Struct_MetaData[];
	static const HostCodeGen::FStructParams StructParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestHolder_Statics::NewProp_Part_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Part refers to an object, so the factory is also told which class may be held. The getter is
// passed as an address and not called, which means that UTestComponent need not exist while this
// table is set up.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestHolder_Statics::NewProp_Part = {
	"Part", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestHolder, Part),
	&HostCodeGen::TPropertyFactory<decltype(FTestHolder::Part)>::New, &Z_Construct_UClass_UTestComponent_NoRegister, NewProp_Part_MetaData, 1 };
const HostCodeGen::FPropertyParams* const Z_Construct_UScriptStruct_FTestHolder_Statics::PropPointers[] = {
	&NewProp_Part };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestHolder_Statics::Struct_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The struct is described like plain data, although it holds an object reference. What makes that
// reference visible to reflection is the entry in PropPointers, so Part must stay listed there.
const HostCodeGen::FStructParams Z_Construct_UScriptStruct_FTestHolder_Statics::StructParams = {
	TEXT("/Script/CoreUObjectTests"), nullptr, &HostCodeGen::NewStructOps<FTestHolder>, "TestHolder",
	sizeof(FTestHolder), alignof(FTestHolder), PropPointers, 1, RF_Public | RF_Transient | RF_MarkAsNative,
	0x00000001 /* Native */, Struct_MetaData, 1 };
// Building the holder may lead on to UTestComponent through the getter in NewProp_Part; that class
// is then made on demand by its own guarded function.
UScriptStruct* Z_Construct_UScriptStruct_FTestHolder()
{
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct) HostCodeGen::ConstructUScriptStruct(ReturnStruct, Z_Construct_UScriptStruct_FTestHolder_Statics::StructParams);
	return ReturnStruct;
}
UScriptStruct* FTestHolder::StaticStruct() { return Z_Construct_UScriptStruct_FTestHolder(); }
template<> UScriptStruct* StaticStruct<FTestHolder>() { return FTestHolder::StaticStruct(); }
static UObject* Z_Register_FTestHolder() { return FTestHolder::StaticStruct(); }
// The order of these entries in the file need not follow the dependencies between the types,
// because each type is reached through a getter that builds it when it is first wanted.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_FTestHolder(HostCodeGen::ERegisteredKind::Struct,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestHolder"), &Z_Register_FTestHolder);

// ---- struct FTestNested ----
struct Z_Construct_UScriptStruct_FTestNested_Statics
{
	// One level further: this struct contains an FTestHolder, which in turn contains the object
	// reference Part.
	static const HostCodeGen::FMetaDataPairParam NewProp_Holder_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Holder;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Struct_MetaData[];
	static const HostCodeGen::FStructParams StructParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestNested_Statics::NewProp_Holder_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The class getter is null although an object reference lies deeper down. Part is described by the
// holder's own properties, and this entry has only to say that a holder sits at this offset.
const HostCodeGen::FPropertyParams Z_Construct_UScriptStruct_FTestNested_Statics::NewProp_Holder = {
	"Holder", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(FTestNested, Holder),
	&HostCodeGen::TPropertyFactory<decltype(FTestNested::Holder)>::New, nullptr, NewProp_Holder_MetaData, 1 };
const HostCodeGen::FPropertyParams* const Z_Construct_UScriptStruct_FTestNested_Statics::PropPointers[] = {
	&NewProp_Holder };
const HostCodeGen::FMetaDataPairParam Z_Construct_UScriptStruct_FTestNested_Statics::Struct_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// sizeof here takes in the whole embedded holder, so a change to FTestHolder alters this size too
// without an edit.
const HostCodeGen::FStructParams Z_Construct_UScriptStruct_FTestNested_Statics::StructParams = {
	TEXT("/Script/CoreUObjectTests"), nullptr, &HostCodeGen::NewStructOps<FTestNested>, "TestNested",
	sizeof(FTestNested), alignof(FTestNested), PropPointers, 1, RF_Public | RF_Transient | RF_MarkAsNative,
	0x00000001 /* Native */, Struct_MetaData, 1 };
// The inner struct does not have to be built first by the caller; nothing in this function relies
// on an order between the two.
UScriptStruct* Z_Construct_UScriptStruct_FTestNested()
{
	static UScriptStruct* ReturnStruct = nullptr;
	if (!ReturnStruct) HostCodeGen::ConstructUScriptStruct(ReturnStruct, Z_Construct_UScriptStruct_FTestNested_Statics::StructParams);
	return ReturnStruct;
}
UScriptStruct* FTestNested::StaticStruct() { return Z_Construct_UScriptStruct_FTestNested(); }
template<> UScriptStruct* StaticStruct<FTestNested>() { return FTestNested::StaticStruct(); }
static UObject* Z_Register_FTestNested() { return FTestNested::StaticStruct(); }
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_FTestNested(HostCodeGen::ERegisteredKind::Struct,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestNested"), &Z_Register_FTestNested);

// ---- functions of UTestBaseObject ----
static FName NAME_UTestBaseObject_Compute = FName(TEXT("Compute"));
static FName NAME_UTestBaseObject_Notify = FName(TEXT("Notify"));
// Parameter block for one call: the arguments in order, then the result. The stub, the exec
// function and the property offsets below all rely on this one layout, so a change to the
// signature has to be made here first. With two int32 members it is 8 bytes, with ReturnValue at
// offset 4.
struct TestBaseObject_eventCompute_Parms { int32 Input; int32 ReturnValue; };
// OutMessage is held by value although the function takes a reference; the stub copies it in
// before the call and out after it. There is no ReturnValue because the event returns nothing.
struct TestBaseObject_eventNotify_Parms { int32 Code; FString OutMessage; };
// Factor has a place of its own even when a C++ caller leaves it to the default, because the block
// must hold the value that is really used.
struct TestBaseObject_Twice_Parms { int32 Value; int32 Factor; int32 ReturnValue; };

// Event stubs: the header declares these functions; the generated code defines them.
int32 UTestBaseObject::Compute(int32 Input)
{
	TestBaseObject_eventCompute_Parms Parms;
	Parms.Input = Input;
	// Sets the result to zero first, so that the caller gets 0 and not an undefined value if
	// nothing writes to the block.
	Parms.ReturnValue = int32();
	// The function is searched for by name on this object, not called directly, which is what lets
	// a derived class replace it. For the native version the path goes on through execCompute to
	// Compute_Implementation, which leaves its result in Parms.
	ProcessEvent(FindFunctionChecked(NAME_UTestBaseObject_Compute), &Parms);
	return Parms.ReturnValue;
}
// The same route as Compute, with an output argument in place of a return value. No native
// function is given for Notify further down, so the stub is all the C++ there is to it in this
// file.
void UTestBaseObject::Notify(int32 Code, FString& OutMessage)
{
	TestBaseObject_eventNotify_Parms Parms;
	Parms.Code = Code;
	// Copying the caller's text in first means that it comes back unchanged when no one handles
	// the event. With "a" passed and nothing written, the last line assigns "a" again.
	Parms.OutMessage = OutMessage;
	ProcessEvent(FindFunctionChecked(NAME_UTestBaseObject_Notify), &Parms);
	// Parms is a local, so whatever the event wrote would be lost without this copy back.
	OutMessage = Parms.OutMessage;
}

// The native end of a call to Compute. The result goes into the parameter block and not through
// Z_Param__Result, because the stub reads it from Parms.ReturnValue.
DEFINE_FUNCTION(UTestBaseObject::execCompute)
{
	(void)Z_Param__Result;
	// Stack.Locals is untyped memory. The cast holds only if the caller passed a block laid out as
	// TestBaseObject_eventCompute_Parms, which is also what the property offsets describe.
	TestBaseObject_eventCompute_Parms& Parms = *reinterpret_cast<TestBaseObject_eventCompute_Parms*>(Stack.Locals);
	// Calls Compute_Implementation and not Compute: the latter is the stub, which would go through
	// ProcessEvent and land here again without end.
	Parms.ReturnValue = static_cast<UTestBaseObject*>(Context)->Compute_Implementation(Parms.Input);
}
// Reset has neither arguments nor result, so only the object matters. It can be called by its
// plain name, since no stub for it stands in between.
DEFINE_FUNCTION(UTestBaseObject::execReset)
{
	(void)Stack; (void)Z_Param__Result;
	static_cast<UTestBaseObject*>(Context)->Reset();
}
// Twice is called without an object, so Context is ignored and only the parameter block is used.
DEFINE_FUNCTION(UTestBaseObject::execTwice)
{
	(void)Context; (void)Z_Param__Result;
	TestBaseObject_Twice_Parms& Parms = *reinterpret_cast<TestBaseObject_Twice_Parms*>(Stack.Locals);
	// Factor is passed on as found in the block; the default of 2 is not applied here, so a caller
	// that goes through reflection has to fill it in.
	Parms.ReturnValue = UTestBaseObject::Twice(Parms.Value, Parms.Factor);
}

struct Z_Construct_UFunction_UTestBaseObject_Compute_Statics
{
	// Parameters get no metadata arrays of their own, unlike the members of structs and classes;
	// the function as a whole has one.
	static const HostCodeGen::FPropertyParams NewProp_Input;
	static const HostCodeGen::FPropertyParams NewProp_ReturnValue;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Function_MetaData[];
	static const HostCodeGen::FFunctionParams FuncParams;
};
// The offset is counted from the start of the parameter block and not from the object, since this
// property describes an argument. For Input that is 0.
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Compute_Statics::NewProp_Input = {
	"Input", (EPropertyFlags)0x0010000000000080ull, (int32)STRUCT_OFFSET(TestBaseObject_eventCompute_Parms, Input),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_eventCompute_Parms::Input)>::New, nullptr, nullptr, 0 };
// The result is described as one more property of the block, at offset 4. Its flags differ from
// those of Input, and this is the only thing in the entry, apart from the name and offset, that
// sets the result apart from an argument.
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Compute_Statics::NewProp_ReturnValue = {
	"ReturnValue", (EPropertyFlags)0x0010000000000580ull, (int32)STRUCT_OFFSET(TestBaseObject_eventCompute_Parms, ReturnValue),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_eventCompute_Parms::ReturnValue)>::New, nullptr, nullptr, 0 };
// Arguments first and the result last, the same order as in the block.
const HostCodeGen::FPropertyParams* const Z_Construct_UFunction_UTestBaseObject_Compute_Statics::PropPointers[] = {
	&NewProp_Input, &NewProp_ReturnValue };
const HostCodeGen::FMetaDataPairParam Z_Construct_UFunction_UTestBaseObject_Compute_Statics::Function_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The outer is given as a getter, so the class is asked for when the function is built. The size
// is that of the whole block, result included: 8 bytes here. The exec function is the native code
// to run.
const HostCodeGen::FFunctionParams Z_Construct_UFunction_UTestBaseObject_Compute_Statics::FuncParams = { &Z_Construct_UClass_UTestBaseObject, "Compute",
	sizeof(TestBaseObject_eventCompute_Parms), PropPointers, 2, 0x0C020C00, &UTestBaseObject::execCompute, Function_MetaData, 2 };
// Reached through the FuncInfo table of the class, and guarded like the type getters so that a
// second request does not make a second UFunction.
UFunction* Z_Construct_UFunction_UTestBaseObject_Compute()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction) HostCodeGen::ConstructUFunction(ReturnFunction, Z_Construct_UFunction_UTestBaseObject_Compute_Statics::FuncParams);
	return ReturnFunction;
}

struct Z_Construct_UFunction_UTestBaseObject_Notify_Statics
{
	static const HostCodeGen::FPropertyParams NewProp_Code;
	static const HostCodeGen::FPropertyParams NewProp_OutMessage;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Function_MetaData[];
	static const HostCodeGen::FFunctionParams FuncParams;
};
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Notify_Statics::NewProp_Code = {
	"Code", (EPropertyFlags)0x0010000000000080ull, (int32)STRUCT_OFFSET(TestBaseObject_eventNotify_Parms, Code),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_eventNotify_Parms::Code)>::New, nullptr, nullptr, 0 };
// The offset comes from the compiler because the string needs stricter alignment than the int32
// before it where pointers are 64 bits wide: Code ends at 4, while OutMessage begins at 8. The
// flags differ from those of Code, as this value also travels back to the caller.
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Notify_Statics::NewProp_OutMessage = {
	"OutMessage", (EPropertyFlags)0x0010000008000180ull, (int32)STRUCT_OFFSET(TestBaseObject_eventNotify_Parms, OutMessage),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_eventNotify_Parms::OutMessage)>::New, nullptr, nullptr, 0 };
// Code and OutMessage both count as parameters, hence the 2 below even though only one of them is
// an input alone.
const HostCodeGen::FPropertyParams* const Z_Construct_UFunction_UTestBaseObject_Notify_Statics::PropPointers[] = {
	&NewProp_Code, &NewProp_OutMessage };
const HostCodeGen::FMetaDataPairParam Z_Construct_UFunction_UTestBaseObject_Notify_Statics::Function_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The native function is null, in contrast to the other three functions of this class: there is no
// C++ body to call, and the event does something only where it is given one by other means.
const HostCodeGen::FFunctionParams Z_Construct_UFunction_UTestBaseObject_Notify_Statics::FuncParams = { &Z_Construct_UClass_UTestBaseObject, "Notify",
	sizeof(TestBaseObject_eventNotify_Parms), PropPointers, 2, 0x08020800, nullptr, Function_MetaData, 2 };
// Built like the others despite having no native code, because the stub looks Notify up with
// FindFunctionChecked, which demands that a function of that name exists.
UFunction* Z_Construct_UFunction_UTestBaseObject_Notify()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction) HostCodeGen::ConstructUFunction(ReturnFunction, Z_Construct_UFunction_UTestBaseObject_Notify_Statics::FuncParams);
	return ReturnFunction;
}

struct Z_Construct_UFunction_UTestBaseObject_Reset_Statics
{
	// With no parameters there are no property entries and no pointer array, just metadata and the
	// description itself.
	static const HostCodeGen::FMetaDataPairParam Function_MetaData[];
	static const HostCodeGen::FFunctionParams FuncParams;
};
// Six pairs, the most of the four functions. As with the struct above, Comment and ToolTip hold
// the same sentence in raw and bare form and have to be changed together.
const HostCodeGen::FMetaDataPairParam Z_Construct_UFunction_UTestBaseObject_Reset_Statics::Function_MetaData[] = {
	{ "CallInEditor", "true" },
	{ "Category", "Base" },
	{ "Comment", "/** Sets everything back. */" },
	{ "DisplayName", "重置" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ToolTip", "Sets everything back." },
};
// An empty parameter block is written as size 0, a null array and count 0. sizeof could not be
// used for this, since an empty C++ struct still has a size of at least 1.
const HostCodeGen::FFunctionParams Z_Construct_UFunction_UTestBaseObject_Reset_Statics::FuncParams = { &Z_Construct_UClass_UTestBaseObject, "Reset",
	0, nullptr, 0, 0x04020401, &UTestBaseObject::execReset, Function_MetaData, 6 };
// Goes by the same guard, and gives a function that can be invoked with no parameter memory at
// all.
UFunction* Z_Construct_UFunction_UTestBaseObject_Reset()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction) HostCodeGen::ConstructUFunction(ReturnFunction, Z_Construct_UFunction_UTestBaseObject_Reset_Statics::FuncParams);
	return ReturnFunction;
}

struct Z_Construct_UFunction_UTestBaseObject_Twice_Statics
{
	// Three properties for a function of two arguments, because the result is counted as well.
	static const HostCodeGen::FPropertyParams NewProp_Value;
	static const HostCodeGen::FPropertyParams NewProp_Factor;
	static const HostCodeGen::FPropertyParams NewProp_ReturnValue;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Function_MetaData[];
	static const HostCodeGen::FFunctionParams FuncParams;
};
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Twice_Statics::NewProp_Value = {
	"Value", (EPropertyFlags)0x0010000000000080ull, (int32)STRUCT_OFFSET(TestBaseObject_Twice_Parms, Value),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_Twice_Parms::Value)>::New, nullptr, nullptr, 0 };
// Offset 4, between Value at 0 and the result at 8. The entry looks the same as that of a
// parameter with no default; the default is kept in the metadata of the function.
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Twice_Statics::NewProp_Factor = {
	"Factor", (EPropertyFlags)0x0010000000000080ull, (int32)STRUCT_OFFSET(TestBaseObject_Twice_Parms, Factor),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_Twice_Parms::Factor)>::New, nullptr, nullptr, 0 };
const HostCodeGen::FPropertyParams Z_Construct_UFunction_UTestBaseObject_Twice_Statics::NewProp_ReturnValue = {
	"ReturnValue", (EPropertyFlags)0x0010000000000580ull, (int32)STRUCT_OFFSET(TestBaseObject_Twice_Parms, ReturnValue),
	&HostCodeGen::TPropertyFactory<decltype(TestBaseObject_Twice_Parms::ReturnValue)>::New, nullptr, nullptr, 0 };
// Must list all three members of the block, as execTwice reads the first two and writes the third.
const HostCodeGen::FPropertyParams* const Z_Construct_UFunction_UTestBaseObject_Twice_Statics::PropPointers[] = {
	&NewProp_Value, &NewProp_Factor, &NewProp_ReturnValue };
// The default argument is kept as text under a key made from the parameter's name. It has to be
// kept in step with the header by hand, since nothing here compares it with the real default.
const HostCodeGen::FMetaDataPairParam Z_Construct_UFunction_UTestBaseObject_Twice_Statics::Function_MetaData[] = {
	{ "Category", "Base" },
	{ "CPP_Default_Factor", "2" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The block is three int32 members, 12 bytes. The outer is still the class, even though the
// function needs no object.
const HostCodeGen::FFunctionParams Z_Construct_UFunction_UTestBaseObject_Twice_Statics::FuncParams = { &Z_Construct_UClass_UTestBaseObject, "Twice",
	sizeof(TestBaseObject_Twice_Parms), PropPointers, 3, 0x04022401, &UTestBaseObject::execTwice, Function_MetaData, 3 };
// The last of the four getters used by FuncInfo; a function without an entry in that table would
// not be linked to the class, even if its getter were there.
UFunction* Z_Construct_UFunction_UTestBaseObject_Twice()
{
	static UFunction* ReturnFunction = nullptr;
	if (!ReturnFunction) HostCodeGen::ConstructUFunction(ReturnFunction, Z_Construct_UFunction_UTestBaseObject_Twice_Statics::FuncParams);
	return ReturnFunction;
}

// ---- class UTestComponent ----
struct Z_Construct_UClass_UTestComponent_Statics
{
	// Only members declared in the class itself are described in its statics; those of a base
	// class are left to the base.
	static const HostCodeGen::FMetaDataPairParam NewProp_Level_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Level;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestComponent_Statics::NewProp_Level_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The offset counts from the start of the whole object, so the part that belongs to the base class
// comes before it.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestComponent_Statics::NewProp_Level = {
	"Level", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestComponent, Level),
	&HostCodeGen::TPropertyFactory<decltype(UTestComponent::Level)>::New, nullptr, NewProp_Level_MetaData, 1 };
const HostCodeGen::FPropertyParams* const Z_Construct_UClass_UTestComponent_Statics::PropPointers[] = {
	&NewProp_Level };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestComponent_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The fields are, in order, the class getter, a string that is null here, the functions and their
// count, the properties and their count, the class flags, and the metadata with its count. This
// class has no reflected functions, so that pair is null and 0.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestComponent_Statics::ClassParams = { &UTestComponent::StaticClass, nullptr,
	nullptr, 0, PropPointers, 1, 0x002010A0, Class_MetaDataParams, 2 };
// The second of two steps: it adds properties, flags and metadata to the class.
// GetPrivateStaticClass calls it as soon as the bare class object exists, and the guard makes
// further calls harmless to repeat.
UClass* Z_Construct_UClass_UTestComponent()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestComponent_Statics::ClassParams);
	return OuterClass;
}
// Used by properties that refer to this class. It goes through StaticClass(), so it gives the same
// pointer as every other route.
UClass* Z_Construct_UClass_UTestComponent_NoRegister() { return UTestComponent::StaticClass(); }
// Makes the class in two steps. GetPrivateStaticClassBody first creates the object and fills
// PrivateStaticClass, then the construct function completes it. StaticClass() leads back here in
// Unreal, so when the second step asks for the class, the static is already set and the call
// returns at once instead of starting over.
UClass* UTestComponent::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// The name is passed without its U. The base class is given as a getter, so it can be made
		// on demand whatever the order of first use. The address of __DefaultConstructor is what
		// allows objects to be made from the class object alone.
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestComponent"), PrivateStaticClass,
			sizeof(UTestComponent), alignof(UTestComponent), (EClassFlags)UTestComponent::StaticClassFlags, UTestComponent::StaticClassCastFlags(),
			&UTestComponent::__DefaultConstructor, &UTestComponent::Super::StaticClass, &UObject::StaticClass);
		// Must stay after the call above and inside the guard: the construct function reads the
		// class through its getter, and it would find no class if it ran first.
		Z_Construct_UClass_UTestComponent();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestComponent>() { return UTestComponent::StaticClass(); }
// Asking for StaticClass() is enough to carry out both steps, so the queue needs no separate call
// for the properties.
static UObject* Z_Register_UTestComponent() { return UTestComponent::StaticClass(); }
// Classes use the same queue as enums and structs; the kind passed first is what tells them apart
// when it is processed.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestComponent(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestComponent"), &Z_Register_UTestComponent);

// ---- class UTestSubComponent ----
struct Z_Construct_UClass_UTestSubComponent_Statics
{
	// No properties or functions are declared at this level, so the statics come down to metadata
	// and the class description.
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestSubComponent_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Both tables are null with count 0. That does not mean the class has no properties: what it
// inherits is reached through its base class.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestSubComponent_Statics::ClassParams = { &UTestSubComponent::StaticClass, nullptr,
	nullptr, 0, nullptr, 0, 0x000000A0, Class_MetaDataParams, 2 };
// Still needed for a class with nothing to add, because the flags and metadata are also set in
// this step.
UClass* Z_Construct_UClass_UTestSubComponent()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestSubComponent_Statics::ClassParams);
	return OuterClass;
}
UClass* Z_Construct_UClass_UTestSubComponent_NoRegister() { return UTestSubComponent::StaticClass(); }
// Same two steps as for UTestComponent, with statics of its own, so making one class does not mark
// the other as done.
UClass* UTestSubComponent::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// Super is resolved by the compiler from the header, so the base given here follows a
		// change of the class declaration without an edit.
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestSubComponent"), PrivateStaticClass,
			sizeof(UTestSubComponent), alignof(UTestSubComponent), (EClassFlags)UTestSubComponent::StaticClassFlags, UTestSubComponent::StaticClassCastFlags(),
			&UTestSubComponent::__DefaultConstructor, &UTestSubComponent::Super::StaticClass, &UObject::StaticClass);
		Z_Construct_UClass_UTestSubComponent();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestSubComponent>() { return UTestSubComponent::StaticClass(); }
static UObject* Z_Register_UTestSubComponent() { return UTestSubComponent::StaticClass(); }
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestSubComponent(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestSubComponent"), &Z_Register_UTestSubComponent);

// ---- class UTestBaseObject ----
struct Z_Construct_UClass_UTestBaseObject_Statics
{
	static const HostCodeGen::FMetaDataPairParam NewProp_Health_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Health;
	static const HostCodeGen::FMetaDataPairParam NewProp_Speed_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Speed;
	static const HostCodeGen::FMetaDataPairParam NewProp_bIsActive_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_bIsActive;
	static const HostCodeGen::FMetaDataPairParam NewProp_Title_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Title;
	static const HostCodeGen::FMetaDataPairParam NewProp_Tag_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Tag;
	static const HostCodeGen::FMetaDataPairParam NewProp_Caption_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Caption;
	static const HostCodeGen::FMetaDataPairParam NewProp_Kind_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Kind;
	static const HostCodeGen::FMetaDataPairParam NewProp_Pair_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Pair;
	static const HostCodeGen::FMetaDataPairParam NewProp_Pairs_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Pairs;
	static const HostCodeGen::FMetaDataPairParam NewProp_Component_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Component;
	static const HostCodeGen::FMetaDataPairParam NewProp_Parts_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Parts;
	static const HostCodeGen::FMetaDataPairParam NewProp_Nested_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Nested;
	static const HostCodeGen::FMetaDataPairParam NewProp_SpawnClass_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_SpawnClass;
	static const HostCodeGen::FMetaDataPairParam NewProp_AnyClass_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_AnyClass;
	static const HostCodeGen::FMetaDataPairParam NewProp_Transform_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Transform;
	static const HostCodeGen::FMetaDataPairParam NewProp_Location_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Location;
	static const HostCodeGen::FMetaDataPairParam NewProp_Refs_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Refs;
	static const HostCodeGen::FMetaDataPairParam NewProp_Slots_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Slots;
	// Holds all 18 properties; the count in ClassParams has to be raised with it.
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	// Links the class to its functions by getter and name. It is the only class in this file that
	// has such a table.
	static const HostCodeGen::FClassFunctionLinkInfo FuncInfo[];
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
// Five pairs, as ShortToolTip is given besides the full text. The count in the entry below must
// follow if one is added or removed, or the last pair would be missed or memory past the array
// read.
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Health_MetaData[] = {
	{ "Category", "Base" },
	{ "Comment", "/** How much health. @see Speed */" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ShortToolTip", "Health" },
	{ "ToolTip", "How much health. @see Speed" },
};
// The flags end in 5, where most entries of this class end in 1, so this line should not be
// overwritten by copying from a neighbour.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Health = {
	"Health", (EPropertyFlags)0x0010000000000005ull, (int32)STRUCT_OFFSET(UTestBaseObject, Health),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Health)>::New, nullptr, NewProp_Health_MetaData, 5 };
// DisplayName replaces only the text that is shown. Lookups such as FindPropertyByName go by the
// name in the entry below, which stays "Speed".
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Speed_MetaData[] = {
	{ "Category", "Base" },
	{ "DisplayName", "速度" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Speed = {
	"Speed", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Speed),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Speed)>::New, nullptr, NewProp_Speed_MetaData, 3 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_bIsActive_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// As with bFlag, the offset can be taken only if the member is a whole bool and not a bit-field.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_bIsActive = {
	"bIsActive", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, bIsActive),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::bIsActive)>::New, nullptr, NewProp_bIsActive_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Title_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Title = {
	"Title", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Title),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Title)>::New, nullptr, NewProp_Title_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Tag_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The entries for Title, Tag and Caption differ only in name, offset and metadata. What kind of
// property each becomes is settled by the member's type through decltype.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Tag = {
	"Tag", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Tag),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Tag)>::New, nullptr, NewProp_Tag_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Caption_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Caption = {
	"Caption", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Caption),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Caption)>::New, nullptr, NewProp_Caption_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Kind_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// No enum is named in this entry: if the factory needs one, the type of the member is all it has
// to find it by.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Kind = {
	"Kind", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Kind),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Kind)>::New, nullptr, NewProp_Kind_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Pair_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The struct tests fetch this property by name and compare two loose FTestPair values with it, so
// both its name and its type matter beyond this class.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Pair = {
	"Pair", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Pair),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Pair)>::New, nullptr, NewProp_Pair_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Pairs_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Also fetched by name in the struct tests, to copy one TArray<FTestPair> to another and check
// that the elements do not share their numbers.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Pairs = {
	"Pairs", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Pairs),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Pairs)>::New, nullptr, NewProp_Pairs_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Component_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The getter names the class the pointer is declared with. The flags carry an additional bit that
// no other property here has. The registration tests find the object this points to in the default
// object under the path "Default__TestBaseObject:Component".
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Component = {
	"Component", (EPropertyFlags)0x0010000000020001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Component),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Component)>::New, &Z_Construct_UClass_UTestComponent_NoRegister, NewProp_Component_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Parts_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Takes the same getter as Component but not the additional flag, so the two entries are not
// interchangeable.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Parts = {
	"Parts", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Parts),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Parts)>::New, &Z_Construct_UClass_UTestComponent_NoRegister, NewProp_Parts_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Nested_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Only the outermost struct is named through the type. The holder inside it and the reference
// inside that are found by following the properties of each struct in turn.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Nested = {
	"Nested", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Nested),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Nested)>::New, nullptr, NewProp_Nested_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_SpawnClass_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Refers to the class that is being described. This works because the entry holds a function and
// not a class pointer: by the time it is called, PrivateStaticClass has been set and the getter
// returns it without building anything again.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_SpawnClass = {
	"SpawnClass", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, SpawnClass),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::SpawnClass)>::New, &Z_Construct_UClass_UTestBaseObject_NoRegister, NewProp_SpawnClass_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_AnyClass_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// With UObject as the limit, every reflected class is acceptable, whereas SpawnClass is held to
// UTestBaseObject and what derives from it.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_AnyClass = {
	"AnyClass", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, AnyClass),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::AnyClass)>::New, &Z_Construct_UClass_UObject_NoRegister, NewProp_AnyClass_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Transform_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// A member that uses a struct from another module needs nothing special, since its type is looked
// up from C++ just as for the structs of this file.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Transform = {
	"Transform", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Transform),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Transform)>::New, nullptr, NewProp_Transform_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Location_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Location = {
	"Location", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Location),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Location)>::New, nullptr, NewProp_Location_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Refs_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The getter gives UObject, so the entry puts no narrower class on what Refs may refer to.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Refs = {
	"Refs", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Refs),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Refs)>::New, &Z_Construct_UClass_UObject_NoRegister, NewProp_Refs_MetaData, 2 };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Slots_MetaData[] = {
	{ "Category", "Base" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Last in the list. The getter is null, as for all members whose entry names no class directly.
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestBaseObject_Statics::NewProp_Slots = {
	"Slots", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestBaseObject, Slots),
	&HostCodeGen::TPropertyFactory<decltype(UTestBaseObject::Slots)>::New, nullptr, NewProp_Slots_MetaData, 2 };
// The order is that of the declarations in the class. An entry that is defined above but left out
// here would compile and yet never become a property.
const HostCodeGen::FPropertyParams* const Z_Construct_UClass_UTestBaseObject_Statics::PropPointers[] = {
	&NewProp_Health, &NewProp_Speed, &NewProp_bIsActive, &NewProp_Title, &NewProp_Tag, &NewProp_Caption, &NewProp_Kind, &NewProp_Pair, &NewProp_Pairs, &NewProp_Component, &NewProp_Parts, &NewProp_Nested, &NewProp_SpawnClass, &NewProp_AnyClass, &NewProp_Transform, &NewProp_Location, &NewProp_Refs, &NewProp_Slots };
// Each function names this class as its outer through Z_Construct_UClass_UTestBaseObject, so
// building one leads back to the class. The guard there ends the round trip once OuterClass is
// filled. The names repeat those in each FuncParams and must match them.
const HostCodeGen::FClassFunctionLinkInfo Z_Construct_UClass_UTestBaseObject_Statics::FuncInfo[] = {
	{ &Z_Construct_UFunction_UTestBaseObject_Compute, "Compute" },
	{ &Z_Construct_UFunction_UTestBaseObject_Notify, "Notify" },
	{ &Z_Construct_UFunction_UTestBaseObject_Reset, "Reset" },
	{ &Z_Construct_UFunction_UTestBaseObject_Twice, "Twice" },
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestBaseObject_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The one class here whose second field is not null, and the one with functions: 4 of them beside
// 18 properties. Its flags also differ from those of the other classes, so the line cannot serve
// as a template for them.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestBaseObject_Statics::ClassParams = { &UTestBaseObject::StaticClass, "Varo",
	FuncInfo, 4, PropPointers, 18, 0x000000A4, Class_MetaDataParams, 2 };
// Not static, because the four function descriptions use it as their outer getter. If a function
// is asked for before the class, that request is what starts the class off.
UClass* Z_Construct_UClass_UTestBaseObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestBaseObject_Statics::ClassParams);
	return OuterClass;
}
UClass* Z_Construct_UClass_UTestBaseObject_NoRegister() { return UTestBaseObject::StaticClass(); }
// The early setting of PrivateStaticClass matters most in this class, since SpawnClass and the
// functions all refer back to it while it is still being completed.
UClass* UTestBaseObject::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestBaseObject"), PrivateStaticClass,
			sizeof(UTestBaseObject), alignof(UTestBaseObject), (EClassFlags)UTestBaseObject::StaticClassFlags, UTestBaseObject::StaticClassCastFlags(),
			&UTestBaseObject::__DefaultConstructor, &UTestBaseObject::Super::StaticClass, &UObject::StaticClass);
		// From here on the class has its properties and functions. Code that runs between the two
		// steps sees a class object without them.
		Z_Construct_UClass_UTestBaseObject();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestBaseObject>() { return UTestBaseObject::StaticClass(); }
static UObject* Z_Register_UTestBaseObject() { return UTestBaseObject::StaticClass(); }
// Like the other entries it only queues. If a test calls StaticClass() first, the class is made
// then, and the queue later receives the same object from the getter.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestBaseObject(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestBaseObject"), &Z_Register_UTestBaseObject);

// ---- class UTestDerivedObject ----
struct Z_Construct_UClass_UTestDerivedObject_Statics
{
	// Extra alone is described; the members that come from the base are not repeated, as that
	// would list them twice for this class.
	static const HostCodeGen::FMetaDataPairParam NewProp_Extra_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Extra;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestDerivedObject_Statics::NewProp_Extra_MetaData[] = {
	{ "Category", "Derived" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestDerivedObject_Statics::NewProp_Extra = {
	"Extra", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestDerivedObject, Extra),
	&HostCodeGen::TPropertyFactory<decltype(UTestDerivedObject::Extra)>::New, nullptr, NewProp_Extra_MetaData, 2 };
const HostCodeGen::FPropertyParams* const Z_Construct_UClass_UTestDerivedObject_Statics::PropPointers[] = {
	&NewProp_Extra };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestDerivedObject_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Count 1 covers Extra only. The functions are null and 0, so this class adds none of its own to
// those it may inherit.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestDerivedObject_Statics::ClassParams = { &UTestDerivedObject::StaticClass, nullptr,
	nullptr, 0, PropPointers, 1, 0x000000A0, Class_MetaDataParams, 2 };
// Adds what belongs to this level; it does not ask for the base class by name, since that link is
// made in the first step from Super.
UClass* Z_Construct_UClass_UTestDerivedObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestDerivedObject_Statics::ClassParams);
	return OuterClass;
}
UClass* Z_Construct_UClass_UTestDerivedObject_NoRegister() { return UTestDerivedObject::StaticClass(); }
UClass* UTestDerivedObject::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// The size is that of the complete object, base part included, which is what an allocation
		// of one instance needs.
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestDerivedObject"), PrivateStaticClass,
			sizeof(UTestDerivedObject), alignof(UTestDerivedObject), (EClassFlags)UTestDerivedObject::StaticClassFlags, UTestDerivedObject::StaticClassCastFlags(),
			&UTestDerivedObject::__DefaultConstructor, &UTestDerivedObject::Super::StaticClass, &UObject::StaticClass);
		Z_Construct_UClass_UTestDerivedObject();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestDerivedObject>() { return UTestDerivedObject::StaticClass(); }
static UObject* Z_Register_UTestDerivedObject() { return UTestDerivedObject::StaticClass(); }
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestDerivedObject(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestDerivedObject"), &Z_Register_UTestDerivedObject);

// ---- class UTestPlainObject ----
struct Z_Construct_UClass_UTestPlainObject_Statics
{
	// Value has no Category, so there is a single metadata pair and the count in its entry is 1,
	// not 2 as for Extra.
	static const HostCodeGen::FMetaDataPairParam NewProp_Value_MetaData[];
	static const HostCodeGen::FPropertyParams NewProp_Value;
	static const HostCodeGen::FPropertyParams* const PropPointers[];
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestPlainObject_Statics::NewProp_Value_MetaData[] = {
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
const HostCodeGen::FPropertyParams Z_Construct_UClass_UTestPlainObject_Statics::NewProp_Value = {
	"Value", (EPropertyFlags)0x0010000000000001ull, (int32)STRUCT_OFFSET(UTestPlainObject, Value),
	&HostCodeGen::TPropertyFactory<decltype(UTestPlainObject::Value)>::New, nullptr, NewProp_Value_MetaData, 1 };
const HostCodeGen::FPropertyParams* const Z_Construct_UClass_UTestPlainObject_Statics::PropPointers[] = {
	&NewProp_Value };
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestPlainObject_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// Points at its own single property; the class metadata has two pairs as in all classes of this
// file, IncludePath and ModuleRelativePath.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestPlainObject_Statics::ClassParams = { &UTestPlainObject::StaticClass, nullptr,
	nullptr, 0, PropPointers, 1, 0x000000A0, Class_MetaDataParams, 2 };
// Before this has run the class can already be named but has no Value property, which is why
// nothing but the guarded path below should hand it out first.
UClass* Z_Construct_UClass_UTestPlainObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestPlainObject_Statics::ClassParams);
	return OuterClass;
}
UClass* Z_Construct_UClass_UTestPlainObject_NoRegister() { return UTestPlainObject::StaticClass(); }
// The registration tests reach this class by short name, by path and in the quoted form, and
// expect each time the pointer kept in this static.
UClass* UTestPlainObject::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestPlainObject"), PrivateStaticClass,
			sizeof(UTestPlainObject), alignof(UTestPlainObject), (EClassFlags)UTestPlainObject::StaticClassFlags, UTestPlainObject::StaticClassCastFlags(),
			&UTestPlainObject::__DefaultConstructor, &UTestPlainObject::Super::StaticClass, &UObject::StaticClass);
		Z_Construct_UClass_UTestPlainObject();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestPlainObject>() { return UTestPlainObject::StaticClass(); }
static UObject* Z_Register_UTestPlainObject() { return UTestPlainObject::StaticClass(); }
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestPlainObject(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestPlainObject"), &Z_Register_UTestPlainObject);

// ---- class UTestAbstractObject ----
struct Z_Construct_UClass_UTestAbstractObject_Statics
{
	// As with UTestSubComponent, nothing but metadata and the class description is needed, because
	// no members are declared for reflection.
	static const HostCodeGen::FMetaDataPairParam Class_MetaDataParams[];
	static const HostCodeGen::FClassParams ClassParams;
};
const HostCodeGen::FMetaDataPairParam Z_Construct_UClass_UTestAbstractObject_Statics::Class_MetaDataParams[] = {
	{ "IncludePath", "TestTypes/ReflectionTestTypes.h" },
	{ "ModuleRelativePath", "TestTypes/ReflectionTestTypes.h" },
};
// The flags are 0x000000A1 where the plain classes have 0x000000A0, so it is the lowest bit that
// marks the difference.
const HostCodeGen::FClassParams Z_Construct_UClass_UTestAbstractObject_Statics::ClassParams = { &UTestAbstractObject::StaticClass, nullptr,
	nullptr, 0, nullptr, 0, 0x000000A1, Class_MetaDataParams, 2 };
UClass* Z_Construct_UClass_UTestAbstractObject()
{
	static UClass* OuterClass = nullptr;
	if (!OuterClass) HostCodeGen::ConstructUClass(OuterClass, Z_Construct_UClass_UTestAbstractObject_Statics::ClassParams);
	return OuterClass;
}
UClass* Z_Construct_UClass_UTestAbstractObject_NoRegister() { return UTestAbstractObject::StaticClass(); }
UClass* UTestAbstractObject::GetPrivateStaticClass()
{
	static UClass* PrivateStaticClass = nullptr;
	if (!PrivateStaticClass)
	{
		// A constructor is passed even for this class, because a default object is made for it
		// too; the registration tests check that it exists.
		HostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT("TestAbstractObject"), PrivateStaticClass,
			sizeof(UTestAbstractObject), alignof(UTestAbstractObject), (EClassFlags)UTestAbstractObject::StaticClassFlags, UTestAbstractObject::StaticClassCastFlags(),
			&UTestAbstractObject::__DefaultConstructor, &UTestAbstractObject::Super::StaticClass, &UObject::StaticClass);
		// Needed here although there are no properties, since the flags in ClassParams are handed
		// over in this step.
		Z_Construct_UClass_UTestAbstractObject();
	}
	return PrivateStaticClass;
}
template<> UClass* StaticClass<UTestAbstractObject>() { return UTestAbstractObject::StaticClass(); }
static UObject* Z_Register_UTestAbstractObject() { return UTestAbstractObject::StaticClass(); }
// Without this entry the class would be made only when some code called StaticClass(), and a
// lookup by path before that would find nothing.
static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_UTestAbstractObject(HostCodeGen::ERegisteredKind::Class,
	TEXT("/Script/CoreUObjectTests"), TEXT("TestAbstractObject"), &Z_Register_UTestAbstractObject);

#pragma GCC diagnostic pop
