// What the parser reads from declarations and what the specifier stage computes from it.
#include "Emitter.h"
#include "FlagNames.h"
#include "HeaderToolTestUtils.h"
#include "Specifiers.h"

#include <gtest/gtest.h>

#include <string>

using namespace HeaderTool;
using namespace HeaderToolTests;

namespace
{
	// A class UT : public UObject with Members after "GENERATED_BODY()\npublic:\n".
	FClassModel ParseClass(const std::string& Members, const std::string& Specifiers = "")
	{
		// Members is pasted straight in front of the closing brace, so its last line needs a
		// newline whenever it ends in a line comment; otherwise that comment would swallow "};".
		// The "public:" label has to follow GENERATED_BODY(), because that macro sets the access
		// of a class back to private, as AccessFollowsLabelsAndGeneratedBody shows.
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue("UCLASS(" + Specifiers + ")\nclass TESTMODULE_API UT : public UObject\n{\n\tGENERATED_BODY()\npublic:\n"
			+ Members + "};\n"), Model);
		// A fatal ASSERT_EQ contains a plain return and compiles only in functions that return
		// void, so a parse error is recorded here without stopping the caller.
		EXPECT_EQ(Errors, "");
		// After a failed parse the caller gets an empty model instead of an access past the end of
		// Classes. Tests that index into the result must therefore assert its size first.
		return Model.Classes.empty() ? FClassModel() : Model.Classes[0];
	}

	// The flags the specifier stage computes for the one property or function a declaration makes.
	struct FSpecifierFlagCase
	{
		// Becomes part of the test name, so it may hold only letters, digits and underscores and
		// has to be unique within its family.
		const char* Name;
		VaroTest::EFlagFamily Family; // Property or Function
		// May open with its own access label, which then overrides the "public:" from ParseClass.
		// A native event also declares its _Implementation function; without a UFUNCTION that one
		// is not reflected and does not count as a second function.
		const char* Declaration;      // inside the class, after "public:"
		// 64 bits wide because the access bits of a property lie above bit 31; the values of the
		// function rows fit into 32.
		uint64_t Flags;
	};

	constexpr VaroTest::EFlagFamily OfProperty = VaroTest::EFlagFamily::Property;
	constexpr VaroTest::EFlagFamily OfFunction = VaroTest::EFlagFamily::Function;

	// Each value is the complete set of flags, so an extra bit fails a row just like a missing
	// one. Rows are easiest to read against each other: EditAnywhere alone gives
	// 0x0010000000000001, and BlueprintReadWrite adds 0x4 to it. Moving the same property under
	// "protected:" turns the leading 0x0010 into 0x0020 and also sets 0x0000080000000000, while
	// "private:" only turns it into 0x0040 and has no such second bit.
	const FSpecifierFlagCase SpecifierFlagCases[] = {
		{"EditAnywhereBlueprintReadWrite", OfProperty, "UPROPERTY(EditAnywhere, BlueprintReadWrite) int32 P;", 0x0010000000000005ull},
		{"EditAnywhereOnly", OfProperty, "UPROPERTY(EditAnywhere) float P;", 0x0010000000000001ull},
		{"VisibleBlueprintReadOnlyComponent", OfProperty, "UPROPERTY(VisibleAnywhere, BlueprintReadOnly) USceneComponent* P;", 0x0010000000020015ull},
		{"EditInstanceOnly", OfProperty, "UPROPERTY(EditInstanceOnly) int32 P;", 0x0010000000000801ull},
		{"EditDefaultsOnly", OfProperty, "UPROPERTY(EditDefaultsOnly) int32 P;", 0x0010000000010001ull},
		{"VisibleDefaultsOnly", OfProperty, "UPROPERTY(VisibleDefaultsOnly) int32 P;", 0x0010000000030001ull},
		{"TransientConfigAdvanced", OfProperty, "UPROPERTY(Transient, Config, AdvancedDisplay) int32 P;", 0x0010040000006000ull},
		{"InstancedObject", OfProperty, "UPROPERTY(EditAnywhere, Instanced) UObject* P;", 0x0012000000080009ull},
		{"SaveGameNoClear", OfProperty, "UPROPERTY(SaveGame, NoClear) UObject* P;", 0x0010000003000000ull},
		{"ProtectedMember", OfProperty, "protected:\nUPROPERTY(EditAnywhere) int32 P;", 0x0020080000000001ull},
		{"PrivateMember", OfProperty, "private:\nUPROPERTY(EditAnywhere) int32 P;", 0x0040000000000001ull},
		{"CallableButton", OfFunction, "UFUNCTION(BlueprintCallable, CallInEditor) void F();", 0x04020401u},
		{"NativeEventButton", OfFunction, "UFUNCTION(BlueprintNativeEvent, BlueprintCallable, CallInEditor) void F();\nvirtual void F_Implementation();", 0x0C020C00u},
		{"NativeEventWithStructRef", OfFunction, "UFUNCTION(BlueprintNativeEvent, BlueprintCallable) void F(const FTransform& transform);\nvirtual void F_Implementation(const FTransform& transform);", 0x0C020C00u},
		{"ImplementableEvent", OfFunction, "UFUNCTION(BlueprintImplementableEvent) void F();", 0x08020800u},
		{"StaticCallable", OfFunction, "UFUNCTION(BlueprintCallable) static AActor* F(UObject* WorldContextObject, FTransform Transform);", 0x04022401u},
		{"PureConst", OfFunction, "UFUNCTION(BlueprintPure) int32 F() const;", 0x54020401u},
		{"VirtualIsNotFinal", OfFunction, "UFUNCTION(BlueprintCallable) virtual void F();", 0x04020400u},
		{"OverrideIsNotFinal", OfFunction, "UFUNCTION(BlueprintCallable) void F() override;", 0x04020400u},
		{"ProtectedPlain", OfFunction, "protected:\nUFUNCTION() void F();", 0x00080401u},
		{"PrivatePlain", OfFunction, "private:\nUFUNCTION() void F();", 0x00040401u},
		{"PureFalseIsCallable", OfFunction, "UFUNCTION(BlueprintPure = false) int32 F() const;", 0x44020401u},
	};

	// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the
	// namespace of the struct. Without it a failing case would be printed as the raw bytes of the
	// struct.
	void PrintTo(const FSpecifierFlagCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	class SpecifierFlagTest : public testing::TestWithParam<FSpecifierFlagCase>
	{
	};

	// Runs once per table row. The row's family decides which list of the class is checked, and
	// the other list must be empty, so a property taken for a function fails here instead of
	// passing unnoticed.
	TEST_P(SpecifierFlagTest, ComputesFlagsFromSpecifiersAccessAndDeclaration)
	{
		const FSpecifierFlagCase& Case = GetParam();
		const FClassModel Class = ParseClass(std::string(Case.Declaration) + "\n");
		if (Case.Family == OfProperty)
		{
			// Fatal, because the flags check below indexes element 0.
			ASSERT_EQ(Class.Properties.size(), 1u);
			ASSERT_TRUE(Class.Functions.empty());
			EXPECT_EQ(VaroTest::PropertyFlags(Class.Properties[0].Flags), VaroTest::PropertyFlags(Case.Flags));
		}
		else
		{
			ASSERT_EQ(Class.Functions.size(), 1u);
			ASSERT_TRUE(Class.Properties.empty());
			// A plain callable function has 0x04020401; "virtual" and "override" both clear the
			// lowest bit and give 0x04020400, and so do native and implementable events. "static"
			// adds 0x2000. BlueprintPure on a const function gives 0x54020401, and "BlueprintPure
			// = false" takes only 0x10000000 away again, which leaves a callable const function.
			// CallInEditor sets no bit: the two native event rows have equal flags although just
			// one of them uses it.
			EXPECT_EQ(VaroTest::FunctionFlags(Class.Functions[0].Flags), VaroTest::FunctionFlags(Case.Flags));
		}
	}

	INSTANTIATE_TEST_SUITE_P(Table, SpecifierFlagTest, testing::ValuesIn(SpecifierFlagCases),
		[](const testing::TestParamInfo<FSpecifierFlagCase>& Info) {
			// The family prefix keeps property and function rows apart, as in
			// PropertyEditInstanceOnly and FunctionPureConst. GoogleTest refuses duplicate names
			// within one instantiation.
			return std::string(Info.param.Family == OfProperty ? "Property" : "Function") + Info.param.Name;
		});

	// One function shows every way of passing side by side: by value, by const and mutable
	// reference, by pointer, with const in front of or behind the type, and with UPARAM.
	TEST(ParserParameterTest, PassingDecidesFlagsStorageAndMetadata)
	{
		const FClassModel Class = ParseClass(
			"UFUNCTION(BlueprintCallable)\n"
			"FVector F(int32 ByValue, const FTransform& ConstRef, FVector& OutRef, UPARAM(ref) TArray<int32>& InOut,\n"
			"\tconst TArray<AActor*>& Actors, const AActor* ConstPointer, FTransform const& TrailingConst,\n"
			"\tUPARAM(DisplayName=\"Class\") TSubclassOf<AActor> ActorClass);\n");
		const FFunctionModel* Function = FindFunction(Class, "F");
		ASSERT_NE(Function, nullptr);
		// Also guards the loop below, which uses the parameter index for Expected; a ninth
		// parameter would read past that array.
		ASSERT_EQ(Function->Params.size(), 8u);
		struct FExpected
		{
			const char* Name;
			const char* Storage;
			uint64_t Flags;
			const char* NativeConst;
			const char* ReferencedClass;
		};
		// By value gives 0x80 in the low bits. A mutable reference adds 0x100 and 0x8000000, and a
		// const reference adds 0x2 on top, which makes 0x8000182. StorageType drops the reference
		// and its const, and NativeConst records the const that was dropped. ConstPointer differs:
		// its const belongs to the pointed-to class, so it stays in StorageType, NativeConst is
		// absent, and only 0x2 joins the 0x80. UPARAM(ref) leaves InOut with the same flags as the
		// plain reference OutRef.
		const FExpected Expected[] = {
			{"ByValue", "int32", 0x0010000000000080ull, "<none>", ""},
			{"ConstRef", "FTransform", 0x0010000008000182ull, "", ""},
			{"OutRef", "FVector", 0x0010000008000180ull, "<none>", ""},
			{"InOut", "TArray<int32>", 0x0010000008000180ull, "<none>", ""},
			{"Actors", "TArray<AActor*>", 0x0010000008000182ull, "", "AActor"},
			{"ConstPointer", "const AActor*", 0x0010000000000082ull, "<none>", "AActor"},
			{"TrailingConst", "FTransform", 0x0010000008000182ull, "", ""},
			{"ActorClass", "TSubclassOf<AActor>", 0x0010000000000080ull, "<none>", "AActor"},
		};
		for (size_t Index = 0; Index < Function->Params.size(); ++Index)
		{
			const FParamModel& Param = Function->Params[Index];
			// Names the parameter in the output of a failure, since the expectations below are the
			// same lines for all eight.
			SCOPED_TRACE(Expected[Index].Name);
			EXPECT_EQ(Param.Name, Expected[Index].Name);
			EXPECT_EQ(Param.StorageType, Expected[Index].Storage);
			EXPECT_EQ(VaroTest::PropertyFlags(Param.Flags), VaroTest::PropertyFlags(Expected[Index].Flags));
			EXPECT_EQ(Meta(Param.MetaData, "NativeConst"), Expected[Index].NativeConst);
			EXPECT_EQ(Param.ReferencedClass, Expected[Index].ReferencedClass);
		}
		// Params[7] is ActorClass. The metadata of a UPARAM belongs to its parameter, not to the
		// function.
		EXPECT_EQ(Meta(Function->Params[7].MetaData, "DisplayName"), "Class");
		// The return value is kept outside Params, which is why the count above is 8 and not 9.
		ASSERT_TRUE(Function->ReturnValue.has_value());
		EXPECT_EQ(Function->ReturnValue->Name, "ReturnValue");
		EXPECT_EQ(Function->ReturnValue->StorageType, "FVector");
		// 0x580 is the 0x80 of a parameter together with 0x100 and 0x400. It lacks the 0x8000000
		// that the reference parameters carry.
		EXPECT_EQ(VaroTest::PropertyFlags(Function->ReturnValue->Flags), VaroTest::PropertyFlags(0x0010000000000580ull));
	}

	// Defaults are stored in the metadata of the function under CPP_Default_ and the parameter
	// name, rewritten from C++ spelling.
	TEST(ParserParameterTest, DefaultArgumentsBecomeCppDefaultMetadata)
	{
		const FClassModel Class = ParseClass(
			"UFUNCTION(BlueprintCallable, meta=(WorldContext=\"WorldContextObject\"))\n"
			"static void F(UObject* WorldContextObject, bool bFlag = true, int32 Count = -3, float Scale = 1.5f,\n"
			"\tconst FString& Name = TEXT(\"All\"), AActor* Actor = nullptr, EKind Kind = EKind::E_B,\n"
			"\tFVector Offset = FVector(1, 2, 3));\n");
		const FFunctionModel* Function = FindFunction(Class, "F");
		ASSERT_NE(Function, nullptr);
		const FMetaData& MetaData = Function->MetaData;
		EXPECT_EQ(Meta(MetaData, "WorldContext"), "WorldContextObject");
		// A parameter without a default gets no key at all, not an empty one.
		EXPECT_EQ(Meta(MetaData, "CPP_Default_WorldContextObject"), "<none>");
		EXPECT_EQ(Meta(MetaData, "CPP_Default_bFlag"), "true");
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Count"), "-3");
		// The suffix of 1.5f is dropped and the number is written with six decimals, while the
		// integer -3 above keeps its spelling.
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Scale"), "1.500000");
		// The TEXT macro and the quotes are removed. In the same way nullptr turns into None, and
		// EKind::E_B loses its qualifier.
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Name"), "All");
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Actor"), "None");
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Kind"), "E_B");
		// The commas within the parentheses must not end the parameter: a split there would cut
		// the text after "FVector(1" and change the parameter count.
		EXPECT_EQ(Meta(MetaData, "CPP_Default_Offset"), "FVector(1, 2, 3)");
		// Params[7] is Offset, counted from WorldContextObject at 0. The parameter keeps its
		// default too, beside the metadata of the function.
		EXPECT_EQ(Function->Params[7].DefaultValue, "FVector(1, 2, 3)");
	}

	// Access depends on three things in order of appearance: the default of the class or struct,
	// the labels, and which body macro was passed.
	TEST(ParserClassBodyTest, AccessFollowsLabelsAndGeneratedBody)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"UCLASS()\nclass UT : public UObject\n{\n"
			"\tUPROPERTY() int32 BeforeBody;\n"
			"public:\n"
			"\tGENERATED_BODY()\n"
			"\tUPROPERTY() int32 AfterBody;\n"
			"public:\n"
			"\tUPROPERTY() int32 Public;\n"
			"protected:\n"
			"\tUPROPERTY() int32 Protected;\n"
			"};\n"
			"UCLASS()\nclass ULegacy : public UObject\n{\n"
			"\tGENERATED_UCLASS_BODY()\n"
			"\tUPROPERTY() int32 AfterLegacyBody;\n"
			"};\n"
			"USTRUCT()\nstruct FS\n{\n"
			"\tGENERATED_BODY()\n"
			"\tUPROPERTY() int32 StructDefault;\n"
			"private:\n"
			"\tUPROPERTY() int32 StructPrivate;\n"
			"};\n"), Model);
		ASSERT_EQ(Errors, "");
		// Yields "missing" for an unknown name, so a property lost by the parser shows up as a
		// readable mismatch and not as a null dereference.
		const auto AccessOf = [](const std::vector<FPropertyModel>& Properties, const char* Name) {
			const FPropertyModel* Property = FindProperty(Properties, Name);
			return Property != nullptr ? std::string(LexToString(Property->Access)) : std::string("missing");
		};
		const std::vector<FPropertyModel>& Class = Model.Classes.at(0).Properties;
		EXPECT_EQ(AccessOf(Class, "BeforeBody"), "private");
		// "public:" stands right before GENERATED_BODY(), yet the property after it is private,
		// because the macro resets the access. The next label makes it public again.
		EXPECT_EQ(AccessOf(Class, "AfterBody"), "private");
		EXPECT_EQ(AccessOf(Class, "Public"), "public");
		EXPECT_EQ(AccessOf(Class, "Protected"), "protected");
		// The legacy macro works the other way round and leaves the class public without any
		// label.
		EXPECT_EQ(AccessOf(Model.Classes.at(1).Properties, "AfterLegacyBody"), "public");
		EXPECT_TRUE(Model.Classes.at(1).bIsLegacyBody);
		// In a struct GENERATED_BODY() does not switch to private; the default stays public until
		// a label changes it.
		EXPECT_EQ(AccessOf(Model.Structs.at(0).Properties, "StructDefault"), "public");
		EXPECT_EQ(AccessOf(Model.Structs.at(0).Properties, "StructPrivate"), "private");
	}

	// Members without a UFUNCTION or UPROPERTY are not reflected, but the parser still notes which
	// constructors and functions they declare.
	TEST(ParserClassBodyTest, ConstructorsAndNativeBodiesAreNoticedInUnreflectedMembers)
	{
		// The destructor has the same name and an empty parameter list, so only its tilde tells it
		// from a default constructor.
		const FClassModel WithDefault = ParseClass("UT();\nvirtual ~UT();\n");
		EXPECT_TRUE(WithDefault.bDeclaresDefaultConstructor);
		EXPECT_FALSE(WithDefault.bDeclaresObjectInitializerConstructor);

		// The default argument makes this callable without arguments, but it still counts only as
		// the object initializer form.
		const FClassModel WithInitializer = ParseClass("explicit UT(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());\n");
		EXPECT_FALSE(WithInitializer.bDeclaresDefaultConstructor);
		EXPECT_TRUE(WithInitializer.bDeclaresObjectInitializerConstructor);

		// A constructor with some other parameter sets neither flag. Its initializer list and body
		// have to be passed over as well, because "int32 Value;" follows without a semicolon after
		// the brace.
		const FClassModel WithOther = ParseClass("UT(int32 Value) : Value(Value) { }\nint32 Value;\n");
		EXPECT_FALSE(WithOther.bDeclaresDefaultConstructor);
		EXPECT_FALSE(WithOther.bDeclaresObjectInitializerConstructor);

		// Inline holds nested braces, so its body ends at the matching brace and not at the first
		// one. Only function names are recorded: the field Value does not count, although it is
		// declared in the same way as the others.
		const FClassModel WithBodies = ParseClass(
			"virtual void Tick(float DeltaSeconds) override;\n"
			"virtual void Spawn_Implementation(const FTransform& transform);\n"
			"int32 Inline() const { if (Value) { return 1; } return 0; }\n"
			"int32 Value = 0;\n");
		EXPECT_TRUE(WithBodies.DeclaresFunction("Spawn_Implementation"));
		EXPECT_TRUE(WithBodies.DeclaresFunction("Tick"));
		EXPECT_TRUE(WithBodies.DeclaresFunction("Inline"));
		EXPECT_FALSE(WithBodies.DeclaresFunction("Value"));
	}

	// Every unreflected form here ends differently: "};", a bare "}", a braced initializer, or
	// nothing at all after SOME_MACRO(Arg). Skipping from the macro to the next semicolon would
	// swallow both the comment and the UPROPERTY behind it.
	TEST(ParserClassBodyTest, UnreflectedMembersAreSkippedWithoutLosingTheNextComment)
	{
		const FClassModel Class = ParseClass(
			"struct FInner { int32 A; UObject* B; };\n"
			"enum class EInner : uint8 { X, Y };\n"
			"template <typename T> T Get() const { return T{}; }\n"
			"int32 Braced{5};\n"
			"SOME_MACRO(Arg)\n"
			"/** After the macro */\n"
			"UPROPERTY(EditAnywhere) int32 A;\n"
			"TMap<FName, TArray<int32>> Unreflected;\n"
			"UPROPERTY(EditAnywhere) TMap<FName, int32> Map;\n");
		// FInner also has a member A, but members of a nested type are not taken for members of
		// the class. Only the two UPROPERTY declarations remain.
		ASSERT_EQ(Class.Properties.size(), 2u);
		EXPECT_EQ(Class.Properties[0].Name, "A");
		EXPECT_EQ(Meta(Class.Properties[0].MetaData, "ToolTip"), "After the macro");
		EXPECT_EQ(Class.Properties[1].Name, "Map");
		// The comma within the angle brackets does not end the type.
		EXPECT_EQ(Class.Properties[1].TypeText, "TMap<FName, int32>");
	}

	TEST(ParserClassBodyTest, SpecifiersBecomeClassFlagsAndMetadata)
	{
		const FClassModel Class = ParseClass("",
			"Blueprintable, config = Varo, ClassGroup = (Custom, Other), HideCategories = (Trigger, \"Physics Volume\", Shown),\n"
			"\tShowCategories = (Shown), abstract, Transient, meta = (BlueprintSpawnableComponent, DisplayName = \"正方形阵列\")");
		EXPECT_EQ(Class.ConfigName, "Varo");
		EXPECT_EQ(Class.Line, 4);
		EXPECT_EQ(Class.EndLine, 5);
		// GetCompiledInFlags is compared as a whole, so a specifier that sets one flag too many
		// fails here too.
		EXPECT_EQ(VaroTest::ClassFlags(Class.GetCompiledInFlags()), VaroTest::ClassFlags(0x001000ADu));
		EXPECT_EQ(Meta(Class.MetaData, "IsBlueprintBase"), "true");
		EXPECT_EQ(Meta(Class.MetaData, "BlueprintType"), "true");
		// Lists are joined with single spaces and lose their quotes.
		EXPECT_EQ(Meta(Class.MetaData, "ClassGroupNames"), "Custom Other");
		// Shown is missing because ShowCategories takes it out of the hidden list again. "Physics
		// Volume" is one entry, although the joined text no longer shows that.
		EXPECT_EQ(Meta(Class.MetaData, "HideCategories"), "Trigger Physics Volume");
		// A meta key written without a value is present with an empty text.
		EXPECT_EQ(Meta(Class.MetaData, "BlueprintSpawnableComponent"), "");
		EXPECT_EQ(Meta(Class.MetaData, "DisplayName"), "正方形阵列");
		// IncludePath drops the leading Public folder, and ModuleRelativePath keeps it.
		EXPECT_EQ(Meta(Class.MetaData, "IncludePath"), "Test.h");
		EXPECT_EQ(Meta(Class.MetaData, "ModuleRelativePath"), "Public/Test.h");

		// NotBlueprintable after Blueprintable does more than flip IsBlueprintBase: it also
		// removes the BlueprintType key that Blueprintable alone would bring.
		const FClassModel NotBlueprintable = ParseClass("", "Blueprintable, NotBlueprintable");
		EXPECT_EQ(Meta(NotBlueprintable.MetaData, "IsBlueprintBase"), "false");
		EXPECT_EQ(Meta(NotBlueprintable.MetaData, "BlueprintType"), "<none>");
	}

	// The default category is the class name without its prefix, so UT gives "T". It appears when
	// the property can be edited or read from Blueprint; a plain UPROPERTY() gets no key, and a
	// written category is kept.
	TEST(ParserClassBodyTest, PropertyCategoryDefaultsToTheOwnerNameWhenVisible)
	{
		const FClassModel Class = ParseClass(
			"UPROPERTY(EditAnywhere) int32 Editable;\n"
			"UPROPERTY(BlueprintReadOnly) int32 Readable;\n"
			"UPROPERTY(EditAnywhere, Category = \"Own|Sub\") int32 Explicit;\n"
			"UPROPERTY() int32 Hidden;\n");
		EXPECT_EQ(Meta(FindProperty(Class.Properties, "Editable")->MetaData, "Category"), "T");
		EXPECT_EQ(Meta(FindProperty(Class.Properties, "Readable")->MetaData, "Category"), "T");
		EXPECT_EQ(Meta(FindProperty(Class.Properties, "Explicit")->MetaData, "Category"), "Own|Sub");
		EXPECT_EQ(Meta(FindProperty(Class.Properties, "Hidden")->MetaData, "Category"), "<none>");
	}

	// Values stay source text and are not evaluated: B holds "A + 1", not 3. UMETA is cut off
	// before the value is stored.
	TEST(ParserEnumTest, EnumeratorsKeepValuesAndQualifiedNames)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"UENUM()\nenum class EScoped : uint8\n{\n\tA = 2,\n\tB = A + 1 UMETA(Hidden),\n\tC\n};\n"
			"UENUM()\nenum ERegular : int32 { R_A, R_B = (1 << 3) };\n"), Model);
		ASSERT_EQ(Errors, "");
		const FEnumModel& Scoped = Model.Enums.at(0);
		EXPECT_EQ(Scoped.CppForm, ECppForm::EnumClass);
		EXPECT_EQ(Scoped.UnderlyingType, "uint8");
		ASSERT_EQ(Scoped.Enumerators.size(), 3u);
		EXPECT_EQ(Scoped.Enumerators[0].Value, "2");
		EXPECT_EQ(Scoped.Enumerators[1].Value, "A + 1");
		EXPECT_EQ(Meta(Scoped.MetaData, "B.Hidden"), "");
		// Enumerators of an enum class are qualified with its name; those of a regular enum, like
		// R_B below, stay bare.
		EXPECT_EQ(Meta(Scoped.MetaData, "C.Name"), "EScoped::C");
		const FEnumModel& Regular = Model.Enums.at(1);
		EXPECT_EQ(Regular.CppForm, ECppForm::Regular);
		EXPECT_EQ(Regular.Enumerators.at(1).Value, "(1 << 3)");
		EXPECT_EQ(Meta(Regular.MetaData, "R_B.Name"), "R_B");
	}

	// The namespace gives the enum its name, while the C++ type is still the inner Type. The two
	// samples also cover both endings of the namespace, "}" and "};".
	TEST(ParserEnumTest, NamespacedEnumsAreNamedAfterTheirNamespace)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"/** Mobility. */\nUENUM(BlueprintType)\nnamespace EMobility\n{\n\tenum Type\n\t{\n\t\tStatic,\n\t\t/** Moves. */\n\t\tMovable = 4 UMETA(DisplayName = \"Moving\"),\n\t};\n}\n"
			"UENUM()\nnamespace ENoSemicolon { enum Type { A }; };\n"), Model);
		ASSERT_EQ(Errors, "");
		ASSERT_EQ(Model.Enums.size(), 2u);
		const FEnumModel& Enum = Model.Enums[0];
		EXPECT_EQ(Enum.Name, "EMobility");
		EXPECT_EQ(Enum.GetCppType(), "EMobility::Type");
		EXPECT_EQ(Enum.CppForm, ECppForm::Namespaced);
		// C++ allows no forward declaration of an unscoped enum without a fixed underlying type,
		// and this one names none.
		EXPECT_FALSE(Enum.CanBeDeclaredAhead());
		// The comma after the last enumerator adds no empty third entry.
		ASSERT_EQ(Enum.Enumerators.size(), 2u);
		EXPECT_EQ(Enum.Enumerators[1].Value, "4");
		// Qualified with the namespace alone: enumerators of an unscoped enum are visible in the
		// scope around it, so EMobility::Movable is valid C++.
		EXPECT_EQ(Meta(Enum.MetaData, "Movable.Name"), "EMobility::Movable");
		EXPECT_EQ(Meta(Enum.MetaData, "Movable.DisplayName"), "Moving");
		EXPECT_EQ(Meta(Enum.MetaData, "Movable.ToolTip"), "Moves.");
		EXPECT_EQ(Meta(Enum.MetaData, "ToolTip"), "Mobility.");
		EXPECT_EQ(Model.Enums[1].GetCppType(), "ENoSemicolon::Type");

		const FGeneratedFiles Files = EmitGeneratedFiles(Model);
		EXPECT_NE(Files.Source.find("UEnum* StaticEnum<EMobility::Type>()"), std::string::npos);
		EXPECT_NE(Files.Source.find("{ \"EMobility::Movable\", (int64)EMobility::Movable }"), std::string::npos);
		// The generated header comes before the enum: it cannot name EMobility::Type.
		EXPECT_EQ(Files.Header.find("EMobility::Type"), std::string::npos);
	}

	// The source is written out in full here, because the point is a header without the generated
	// include.
	TEST(ParserEnumTest, AHeaderOfEnumsAloneMayLeaveOutTheGeneratedInclude)
	{
		FHeaderModel Model;
		EXPECT_EQ(Process("#pragma once\n#include \"CoreMinimal.h\"\nUENUM()\nenum class EOnly : uint8 { A, B };\n", Model), "");
		ASSERT_EQ(Model.Enums.size(), 1u);
		// 0 stands for "no such include", as real line numbers start at 1.
		EXPECT_EQ(Model.GeneratedIncludeLine, 0);
		// With a struct beside the enum the include is required again.
		FHeaderModel Mixed;
		EXPECT_EQ(Process("#pragma once\nUENUM()\nenum class EOnly : uint8 { A };\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n", Mixed),
			"Test.h:2: error: Expected an include at the top of the header: '#include \"Test.generated.h\"'\n");
	}

	// The macros list types and names alternately, separated by commas, and the RetVal form puts
	// the return type in front of the delegate name. The second declaration ends without a
	// semicolon and must not swallow the third.
	TEST(ParserDelegateTest, DynamicDelegatesBecomeSignatureFunctions)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"/** Hit. */\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHit, AActor*, Other, const FVector&, Where);\n"
			"DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FCanHit, TArray<int32>&, Out)\n"
			"DECLARE_DYNAMIC_DELEGATE(FOnNothing);\n"), Model);
		ASSERT_EQ(Errors, "");
		ASSERT_EQ(Model.Delegates.size(), 3u);
		const FDelegateModel& Hit = Model.Delegates[0];
		EXPECT_TRUE(Hit.bIsMulticast);
		// The leading F is removed and a suffix added, so FOnHit becomes OnHit__DelegateSignature.
		EXPECT_EQ(Hit.Signature.Name, "OnHit__DelegateSignature");
		EXPECT_EQ(VaroTest::FunctionFlags(Hit.Signature.Flags),
			VaroTest::FunctionFlags(Flags::FUNC_Public | Flags::FUNC_Delegate | Flags::FUNC_MulticastDelegate));
		EXPECT_EQ(Meta(Hit.Signature.MetaData, "ToolTip"), "Hit.");
		ASSERT_EQ(Hit.Signature.Params.size(), 2u);
		EXPECT_EQ(Hit.Signature.Params[0].ReferencedClass, "AActor");
		// As with functions, a const reference is stored as the plain type, and the flags checked
		// next carry what was dropped.
		EXPECT_EQ(Hit.Signature.Params[1].StorageType, "FVector");
		EXPECT_TRUE(VaroTest::HasAllFlags(
			VaroTest::PropertyFlags(Hit.Signature.Params[1].Flags), VaroTest::PropertyFlags(Flags::CPF_OutParm | Flags::CPF_ConstParm)));
		const FDelegateModel& Can = Model.Delegates[1];
		EXPECT_FALSE(Can.bIsMulticast);
		ASSERT_TRUE(Can.Signature.ReturnValue.has_value());
		EXPECT_EQ(Can.Signature.ReturnValue->TypeText, "bool");
		EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::PropertyFlags(Can.Signature.Params.at(0).Flags), VaroTest::PropertyFlags(Flags::CPF_ReferenceParm)));
		EXPECT_TRUE(Model.Delegates[2].Signature.Params.empty());

		const FGeneratedFiles Files = EmitGeneratedFiles(Model);
		EXPECT_NE(Files.Source.find("STRUCT_OFFSET(FOnHit::FHostParms, Where)"), std::string::npos);
		EXPECT_NE(Files.Source.find("HostCodeGen::FRegisterDelegateSignature Z_DelegateSignature_FOnHit(TEXT(\"FOnHit\")"), std::string::npos);
		// AActor is not declared in this header, so the generated source has to declare the
		// function that yields its class before it can refer to it.
		EXPECT_NE(Files.Source.find("UClass* Z_Construct_UClass_AActor_NoRegister();"), std::string::npos);
	}

	// UUsable and IUsable are two C++ classes but one entry in Classes. The data of the native
	// class lands in the Interface fields of that entry.
	TEST(ParserInterfaceTest, AnInterfaceIsItsClassAndItsNativeClass)
	{
		FHeaderModel Model;
		const std::string Errors = Process(WithPrologue(
			"UINTERFACE(MinimalAPI, Blueprintable)\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
			"/** Usable things. */\nclass TESTMODULE_API IUsable\n{\n\tGENERATED_BODY()\n\npublic:\n\tvirtual void Use() = 0;\n\tint32 Uses() const { return 0; }\n};\n"
			"UCLASS()\nclass UThing : public UObject, public IUsable\n{\n\tGENERATED_BODY()\n};\n"), Model);
		ASSERT_EQ(Errors, "");
		// UUsable and UThing; IUsable gets no entry of its own.
		ASSERT_EQ(Model.Classes.size(), 2u);
		const FClassModel& Usable = Model.Classes[0];
		EXPECT_TRUE(Usable.bIsInterface);
		EXPECT_EQ(Usable.InterfaceName, "IUsable");
		EXPECT_EQ(Usable.InterfaceApiMacro, "TESTMODULE_API");
		EXPECT_EQ(Usable.InterfaceGeneratedBodyLine, 12);
		EXPECT_TRUE(VaroTest::HasAllFlags(VaroTest::ClassFlags(Usable.OwnFlags), VaroTest::ClassFlags(Flags::CLASS_Interface | Flags::CLASS_Abstract)));
		// UThing has two bases, and only the first is its superclass.
		EXPECT_EQ(Model.Classes[1].SuperName, "UObject");

		const FGeneratedFiles Files = EmitGeneratedFiles(Model);
		EXPECT_NE(Files.Header.find("#define TestModule_Public_Test_h_12_GENERATED_BODY \\\nprotected: \\\n\tvirtual ~IUsable() {} \\\npublic: \\\n\ttypedef UUsable UClassType;"), std::string::npos) << Files.Header;
		// The cast has to be dynamic: it goes from an object to an interface that need not be
		// among its bases.
		EXPECT_NE(Files.Source.find("return static_cast<void*>(dynamic_cast<IUsable*>(Object));"), std::string::npos);
		EXPECT_NE(Files.Source.find("HostCodeGen::FRegisterInterfaceCast Z_InterfaceCast_UUsable(&UUsable::StaticClass"), std::string::npos);
	}

	// The search looks through const, class keywords and nested templates. UClass* itself counts
	// as UObject, and pointers to F types give an empty result, so the asterisk alone does not
	// make a type a class reference.
	TEST(ParserTypeAnalysisTest, ReferencedClassesOfObjectLikeTypes)
	{
		struct FCase
		{
			std::vector<std::string> Tokens;
			const char* Expected;
		};
		const FCase Cases[] = {
			{{"AActor", "*"}, "AActor"},
			{{"class", "UStaticMesh", "*"}, "UStaticMesh"},
			{{"const", "UObject", "*"}, "UObject"},
			{{"UClass", "*"}, "UObject"},
			{{"TSubclassOf", "<", "AActor", ">"}, "AActor"},
			{{"TArray", "<", "AStaticMeshActor", "*", ">"}, "AStaticMeshActor"},
			{{"TArray", "<", "TSubclassOf", "<", "AActor", ">", ">"}, "AActor"},
			{{"TArray", "<", "FTransform", ">"}, ""},
			{{"FSquareQueue"}, ""},
			{{"FVector", "*"}, ""},
			{{"int32"}, ""},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(TypeText::Join(Case.Tokens));
			EXPECT_EQ(TypeText::FindReferencedClass(Case.Tokens), Case.Expected);
		}
		// Spacing is rebuilt from the tokens: none around angle brackets or before "*" and "&",
		// one space after a comma and between words. A const behind the asterisk is set off by a
		// space.
		EXPECT_EQ(TypeText::Join({"const", "TMap", "<", "FName", ",", "int32", ">", "&"}), "const TMap<FName, int32>&");
		EXPECT_EQ(TypeText::Join({"const", "AActor", "*", "const"}), "const AActor* const");
	}

	// Slashes, dots and dashes all become underscores, since the id is used within macro names.
	// For include paths a leading Public, Classes or Private folder is dropped, and a file in the
	// module root is left alone.
	TEST(ParserPathTest, FileIdAndIncludePath)
	{
		EXPECT_EQ(MakeFileId("VaroSystem", "Public/Queue/Sample.h"), "VaroSystem_Public_Queue_Sample_h");
		EXPECT_EQ(MakeFileId("VaroSystemSlate", "Public/Define/VaroDefine.h"), "VaroSystemSlate_Public_Define_VaroDefine_h");
		EXPECT_EQ(MakeFileId("M", "Private/My-File.v2.h"), "M_Private_My_File_v2_h");
		EXPECT_EQ(MakeIncludePath("Public/Queue/BaseSpawn.h"), "Queue/BaseSpawn.h");
		EXPECT_EQ(MakeIncludePath("Classes/Thing.h"), "Thing.h");
		EXPECT_EQ(MakeIncludePath("Private/Internal/Thing.h"), "Internal/Thing.h");
		EXPECT_EQ(MakeIncludePath("Root.h"), "Root.h");
	}
} // namespace
