// Every error names "file:line: error: message" and stops the run.
#include "HeaderToolTestUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace HeaderTool;
using namespace HeaderToolTests;

namespace
{
	// Runs deliberately faulty headers through the header tool and compares its complete
	// diagnostic text with the expected text. Most of the work is table-driven: a row pairs a
	// header's source with the message it must produce, and one parameterized test body runs once
	// per row, so a new source diagnostic needs a new row rather than a new test. The separate
	// tests at the end cover what a row cannot express: a header that must pass, a failure that
	// depends on paths, and command-line parsing. No state is shared between tests, so they can
	// run in any order.
	struct FDiagnosticCase
	{
		// Becomes the last part of the test's name, so it must be unique in the table and hold
		// only characters GoogleTest accepts there: ASCII letters, digits and underscores. A
		// duplicate or a space makes the test program fail when it registers the suite.
		const char* Name;
		const char* Source;   // whole header text
		const char* Expected; // the one diagnostic, formatted
	};

	// The generated include is on line 3 of every source below that has one.
	#define PROLOGUE "#pragma once\n#include \"CoreMinimal.h\"\n#include \"Test.generated.h\"\n"

	// Keep a single fault per source; with two, the result would depend on which check runs first.
	// This is why NativeEventDeclaredVirtual also declares F_Implementation: without it, the
	// missing native body would be a second fault. Rows that spell out their whole header instead
	// of using PROLOGUE test the placement of the generated include itself. Some messages contain
	// derived values: a TwoParams delegate takes 1 name + 2 * 2 = 5 arguments and the row passes
	// 4, while delegate FOnHit is reported as function 'OnHit__DelegateSignature', without its F
	// and with a suffix.
	const FDiagnosticCase DiagnosticCases[] = {
		{"MissingGeneratedInclude",
			"#pragma once\n#include \"CoreMinimal.h\"\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:3: error: Expected an include at the top of the header: '#include \"Test.generated.h\"'"},
		{"GeneratedIncludeOfAnotherHeader",
			"#pragma once\n#include \"Other.generated.h\"\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:3: error: Expected an include at the top of the header: '#include \"Test.generated.h\"'"},
		{"IncludeAfterGeneratedInclude",
			PROLOGUE "#include \"Other.h\"\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:4: error: '#include \"Test.generated.h\"' must be the last #include of the header, but '#include \"Other.h\"' follows it"},
		{"GeneratedIncludeAfterTheTypes",
			"#pragma once\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n#include \"Test.generated.h\"\n",
			"Test.h:7: error: '#include \"Test.generated.h\"' must come before the first reflected type (line 2)"},
		{"UnknownVariableSpecifier",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywehre)\n\tint32 X;\n};\n",
			"Test.h:8: error: Unknown variable specifier 'EditAnywehre'"},
		{"UnknownClassSpecifier",
			PROLOGUE "UCLASS(Blueprintabel)\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:4: error: Unknown class specifier 'Blueprintabel'"},
		{"UnknownStructSpecifier",
			PROLOGUE "USTRUCT(Blueprintable)\nstruct FA\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:4: error: Unknown struct specifier 'Blueprintable'"},
		{"UnknownEnumSpecifier",
			PROLOGUE "UENUM(BlueprintType, Blueprintable)\nenum class EA : uint8 { A };\n",
			"Test.h:4: error: Unknown enum specifier 'Blueprintable'"},
		{"UnknownFunctionSpecifier",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintCallabe)\n\tvoid F();\n};\n",
			"Test.h:9: error: Unknown function specifier 'BlueprintCallabe'"},
		{"UnknownParameterSpecifier",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION()\n\tvoid F(UPARAM(Out) int32& X);\n};\n",
			"Test.h:10: error: Unknown parameter specifier 'Out' on 'X' of function 'F'"},
		{"UnbalancedParenthesesInMacro",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere, meta=(DisplayName=\"X\")\n\tint32 X;\n};\n",
			"Test.h:8: error: Unbalanced parentheses in UPROPERTY(...)"},
		{"ExtraClosingParenthesisAfterMacro",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere))\n\tint32 X;\n};\n",
			"Test.h:8: error: Unbalanced parentheses in UPROPERTY(...)"},
		{"UnbalancedParenthesesInParameterList",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION()\n\tvoid F(int32 X;\n};\n",
			"Test.h:10: error: Unbalanced parentheses in the parameter list of 'F'"},
		{"NativeEventDeclaredVirtual",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvirtual void F(const FTransform& T);\n"
			"\tvirtual void F_Implementation(const FTransform& T);\n};\n",
			"Test.h:9: error: BlueprintNativeEvent 'UA::F' must not be declared virtual; declare its body 'virtual void F_Implementation(const FTransform& T);' instead"},
		{"NativeEventWithoutImplementationDeclaration",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent, BlueprintCallable)\n\tint32 F(int32 X) const;\n};\n",
			"Test.h:9: error: BlueprintNativeEvent 'UA::F' has no native body: declare 'virtual int32 F_Implementation(int32 X) const;' in the class and define it in the module's source"},
		{"NativeEventWithBody",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid F() {}\n\tvirtual void F_Implementation();\n};\n",
			"Test.h:9: error: BlueprintNativeEvent 'UA::F' must not have a body here (the generated code defines it); write the body in F_Implementation"},
		{"ImplementableEventDeclaredVirtual",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvirtual void F();\n};\n",
			"Test.h:9: error: BlueprintImplementableEvent 'UA::F' must not be declared virtual"},
		{"ImplementableEventWithBody",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid F() { }\n};\n",
			"Test.h:9: error: BlueprintImplementableEvent 'UA::F' must not have a body (the generated code defines it)"},
		{"BothEventKinds",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent)\n\tvoid F();\n};\n",
			"Test.h:9: error: Function 'F' cannot be both 'BlueprintNativeEvent' and 'BlueprintImplementableEvent'"},
		{"StaticEvent",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tstatic void F();\n};\n",
			"Test.h:9: error: BlueprintImplementableEvent 'UA::F' cannot be static"},
		{"PureFunctionWithoutResult",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintPure)\n\tvoid F(const FTransform& T) const;\n};\n",
			"Test.h:9: error: BlueprintPure function 'UA::F' must return a value or have an output parameter"},
		{"DuplicateMetaKeyWithDifferentValues",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(meta=(DisplayName=\"A\",\n\t\tdisplayname=\"B\"))\n\tint32 X;\n};\n",
			"Test.h:9: error: Metadata key 'displayname' is given twice with different values ('A' and 'B')"},
		{"PropertyAtGlobalScope",
			PROLOGUE "UPROPERTY()\nint32 GValue;\n",
			"Test.h:4: error: UPROPERTY must be inside a UCLASS or USTRUCT"},
		{"FunctionInUnreflectedClass",
			PROLOGUE "class FPlain\n{\npublic:\n\tUFUNCTION()\n\tvoid F();\n};\n",
			"Test.h:7: error: UFUNCTION must be inside a UCLASS or USTRUCT"},
		{"FunctionInStruct",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n\tvoid F();\n};\n",
			"Test.h:8: error: Struct 'FA' cannot have UFUNCTIONs"},
		{"ClassWithoutGeneratedBody",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\npublic:\n\tint32 X;\n};\n",
			"Test.h:5: error: Class 'UA' has no GENERATED_BODY()"},
		{"StructWithoutGeneratedBody",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tUPROPERTY()\n\tint32 X;\n};\n",
			"Test.h:5: error: Struct 'FA' has no GENERATED_BODY()"},
		{"GeneratedBodyOutsideType",
			PROLOGUE "GENERATED_BODY()\n",
			"Test.h:4: error: GENERATED_BODY() must be inside a UCLASS or USTRUCT"},
		{"UnterminatedBlockComment",
			PROLOGUE "/** Never closed\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:4: error: Unterminated block comment"},
		{"UnterminatedString",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(meta=(DisplayName=\"Open))\n\tint32 X;\n};\n",
			"Test.h:8: error: Unterminated string literal"},
		{"UnclosedClassBody",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tvoid F() { }\n",
			"Test.h:6: error: Unbalanced braces: the body of 'UA' is never closed"},
		{"BlueprintTypeEnumNotUint8",
			PROLOGUE "UENUM(BlueprintType)\nenum class EA : int32 { A };\n",
			"Test.h:4: error: BlueprintType enum 'EA' must have uint8 as its underlying type"},
		{"EnumWithoutUnderlyingType",
			PROLOGUE "UENUM()\nenum EA { A };\n",
			"Test.h:5: error: UENUM 'EA' needs an underlying type ('enum class EA : uint8')"},
		{"TwoEditSpecifiers",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY(EditAnywhere, VisibleAnywhere)\n\tint32 X;\n};\n",
			"Test.h:8: error: Found more than one edit or visibility specifier ('EditAnywhere' and 'VisibleAnywhere'); only one is allowed"},
		{"PrivateBlueprintVisibleProperty",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(BlueprintReadWrite)\n\tint32 X;\n};\n",
			"Test.h:8: error: BlueprintReadWrite cannot be used on private member 'X' without meta=(AllowPrivateAccess=\"true\")"},
		{"ClassWithoutPrefix",
			PROLOGUE "UCLASS()\nclass Thing : public UObject\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:5: error: Class 'Thing' needs the prefix 'U' or 'A' (then an upper-case letter)"},
		{"OverloadedFunction",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION()\n\tvoid F();\n\tUFUNCTION()\n\tvoid F(int32 X);\n};\n",
			"Test.h:11: error: UFUNCTION 'F' is declared twice in 'UA' (reflected functions cannot be overloaded)"},
		{"UnnamedParameter",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION()\n\tvoid F(const FTransform&);\n};\n",
			"Test.h:10: error: Parameter 1 of function 'F' has no name"},
		{"ReservedParameterName",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid F(int32 Parms);\n};\n",
			"Test.h:10: error: Parameter name 'Parms' of function 'F' is reserved by the generated code"},
		{"ReflectedTypeInNamespace",
			PROLOGUE "namespace Game\n{\n\tUCLASS()\n\tclass UA : public UObject { GENERATED_BODY() };\n}\n",
			"Test.h:6: error: UCLASS must be at global scope, not inside a namespace or another type"},
		{"InterfaceWithoutNativeClass",
			PROLOGUE "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:4: error: Expected the interface class 'class IUsable' after UINTERFACE class 'UUsable'"},
		{"InterfaceWithWrongNativeClass",
			PROLOGUE "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IOther\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:9: error: Expected the interface class 'IUsable' after UINTERFACE class 'UUsable', found 'IOther'"},
		{"InterfaceNotFromUInterface",
			PROLOGUE "UINTERFACE()\nclass UUsable : public UObject\n{\n\tGENERATED_BODY()\n};\nclass IUsable\n{\n\tGENERATED_BODY()\n};\n",
			"Test.h:5: error: UINTERFACE class 'UUsable' must derive from UInterface"},
		{"InterfaceWithReflectedFunction",
			PROLOGUE "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IUsable\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintCallable)\n\tvirtual void Use() = 0;\n};\n",
			"Test.h:13: error: UFUNCTION in interface 'IUsable' is not supported by this header tool; declare plain virtual functions"},
		{"InterfaceWithoutBody",
			PROLOGUE "UINTERFACE()\nclass UUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IUsable\n{\npublic:\n\tvirtual void Use() = 0;\n};\n",
			"Test.h:9: error: Interface 'IUsable' has no GENERATED_BODY()"},
		{"DelegateWithTooFewArguments",
			PROLOGUE "DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnHit, int32, Damage, float);\n",
			"Test.h:4: error: DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams takes 5 arguments (delegate name, then a type and a name per parameter), found 4 (a type with a comma needs a typedef)"},
		{"DelegateNameWithoutF",
			PROLOGUE "DECLARE_DYNAMIC_DELEGATE(OnHit);\n",
			"Test.h:4: error: The delegate name of DECLARE_DYNAMIC_DELEGATE must be one identifier starting with 'F'"},
		{"MulticastDelegateReturningAValue",
			PROLOGUE "DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal(int32, FOnHit);\n",
			"Test.h:4: error: A multicast delegate cannot return a value ('DECLARE_DYNAMIC_MULTICAST_DELEGATE_RetVal')"},
		{"SparseDelegate",
			PROLOGUE "DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE(FOnHit, AActor, OnHit);\n",
			"Test.h:4: error: Sparse delegates (DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE) are not supported by this header tool"},
		{"DelegateInsideAClass",
			PROLOGUE "UCLASS()\nclass UA : public UObject\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_DELEGATE(FOnHit);\n};\n",
			"Test.h:8: error: DECLARE_DYNAMIC_DELEGATE inside 'UA' is not supported by this header tool; declare the delegate at file scope, before the type"},
		{"DelegateWithoutGeneratedInclude",
			"#pragma once\n#include \"CoreMinimal.h\"\nDECLARE_DYNAMIC_DELEGATE(FOnHit);\n",
			"Test.h:3: error: Expected an include at the top of the header: '#include \"Test.generated.h\"'"},
		{"DelegateParameterTwice",
			PROLOGUE "DECLARE_DYNAMIC_DELEGATE_TwoParams(FOnHit, int32, A, float, A);\n",
			"Test.h:4: error: Parameter 'A' appears twice in function 'OnHit__DelegateSignature'"},
		{"NamespacedEnumHoldingMore",
			PROLOGUE "UENUM()\nnamespace EA\n{\n\tenum Type { X };\n\tint32 Other;\n}\n",
			"Test.h:8: error: Expected '}' to close namespace 'EA' after its enum; it may hold nothing else"},
		{"NamespacedEnumClass",
			PROLOGUE "UENUM()\nnamespace EA\n{\n\tenum class Type : uint8 { X };\n}\n",
			"Test.h:7: error: The enum inside namespace 'EA' must be a plain 'enum Type'"},
		{"BitFieldOfSignedType",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 bFlag : 1;\n};\n",
			"Test.h:9: error: Bit-field 'bFlag' must be an unsigned integer of one bit ('uint8 bFlag : 1' or 'uint32 bFlag : 1'), not 'int32'"},
		{"BitFieldOfBool",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tbool bFlag : 1;\n};\n",
			"Test.h:9: error: Bit-field 'bFlag' must be an unsigned integer of one bit ('uint8 bFlag : 1' or 'uint32 bFlag : 1'), not 'bool'"},
		{"BitFieldWiderThanOneBit",
			PROLOGUE "USTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 Mode : 3;\n};\n",
			"Test.h:9: error: Bit-field 'Mode' must be one bit wide (': 1'), found ': 3'"},
	};

	#undef PROLOGUE

	// GoogleTest finds this overload through argument-dependent lookup, so it must stay in the
	// same namespace as FDiagnosticCase. Without it, a failing test would describe its parameter
	// as a dump of the struct's raw bytes, which here are just three pointers.
	void PrintTo(const FDiagnosticCase& Case, std::ostream* Stream)
	{
		*Stream << Case.Name;
	}

	// Needs no members or setup: the base class supplies GetParam(), and everything a case needs
	// is in its row. The type exists so that the test body and the instantiation below can refer
	// to the same suite.
	class DiagnosticTableTest : public testing::TestWithParam<FDiagnosticCase>
	{
	};

	// Defines only the pattern; it produces no tests until the instantiation below supplies rows.
	// A failing row does not stop the others, since each is registered as a test of its own.
	TEST_P(DiagnosticTableTest, ReportsOneErrorWithFileAndLine)
	{
		// Binding by reference is enough, as GoogleTest keeps the parameter alive for the whole
		// test. The pointers inside refer to string literals, which live as long as the program.
		const FDiagnosticCase& Case = GetParam();
		// Required by the call, but its contents are not checked: after an error these cases care
		// only about the text. A new model per row keeps one case's results out of the next.
		FHeaderModel Model;
		// Compares the full output, not a substring, so a second diagnostic, a wrong line number
		// or a changed word all fail the row. The std::string conversion is needed because two C
		// strings cannot be joined with +. The expected lines say "Test.h" although only the
		// source text is passed in, so they also rely on the file name the helper uses.
		EXPECT_EQ(Process(Case.Source, Model), std::string(Case.Expected) + "\n");
	}

	// ValuesIn takes its length from the array, so new rows are picked up without a count to
	// maintain. The lambda replaces the default numeric suffix, giving names such as
	// Table/DiagnosticTableTest.ReportsOneErrorWithFileAndLine/UnclosedClassBody. One case can
	// then be selected with a filter, and its name survives a reordering of the table.
	INSTANTIATE_TEST_SUITE_P(Table, DiagnosticTableTest, testing::ValuesIn(DiagnosticCases),
		[](const testing::TestParamInfo<FDiagnosticCase>& Info) { return std::string(Info.param.Name); });

	// The counterpart of the MissingGeneratedInclude row: there a USTRUCT() makes the include
	// mandatory, here a plain struct does not. It guards against the rule being applied to every
	// header.
	TEST(DiagnosticsTest, HeaderWithoutReflectedTypesNeedsNoGeneratedInclude)
	{
		FHeaderModel Model;
		// An empty result means that no diagnostic was produced.
		EXPECT_EQ(Process("#pragma once\n#include \"CoreMinimal.h\"\nstruct FPlain { int32 X; };\n", Model), "");
		// Shows that the header passed because FPlain was not counted as reflected, and not
		// because the include check failed to notice a reflected type.
		EXPECT_FALSE(Model.HasReflectedTypes());
	}

	// Goes through RunHeaderTool with real options, because the rule under test compares two paths
	// and the table's cases supply only source text.
	TEST(DiagnosticsTest, ToolFailsForAHeaderOutsideTheModule)
	{
		FHeaderToolOptions Options;
		Options.ModuleName = "TestModule";
		Options.ModuleDir = "Fixtures/Public";
		// Private is a sibling of the module folder Fixtures/Public, so the two paths share the
		// leading "Fixtures/" but the file is not below the module folder. A check that looked
		// only at the common start of the paths would be caught here.
		Options.HeaderPath = "Fixtures/Private/FixtureObject.cpp";
		// Points at the temporary folder so that anything the run might write stays out of the
		// source tree.
		Options.OutDir = testing::TempDir();
		FDiagnostics Diagnostics;
		// Any non-zero code passes, so this alone would also accept a failure for some other
		// reason. The text comparison that follows ties the failure to the file's location.
		EXPECT_NE(RunHeaderTool(Options, Diagnostics), 0);
		// This message has the form "file: error:" with no line number, since the complaint is
		// about where the file is and not about anything in it.
		EXPECT_EQ(Diagnostics.FormatAll(),
			"Fixtures/Private/FixtureObject.cpp: error: the header is not inside the module folder given with --module-dir\n");
	}

	// Covers three ways to fail and one to succeed. The same Options, bWantsHelp and Error go into
	// all four calls, so later calls start with whatever earlier ones left in them. Each failing
	// call must replace the text in Error: if messages were appended, the second comparison would
	// already fail.
	TEST(DiagnosticsTest, CommandLineNeedsEveryRequiredArgument)
	{
		FHeaderToolOptions Options;
		// Starts as false so that the final check proves that a call set it.
		bool bWantsHelp = false;
		std::string Error;
		// Gives three of the required arguments, each with a value, so the only thing left to
		// report is the absent --out-dir.
		EXPECT_FALSE(ParseArguments({"--module", "M", "--module-dir", "D", "--header", "H"}, Options, bWantsHelp, Error));
		EXPECT_EQ(Error, "missing --out-dir");
		// Every required argument is absent here too, yet the misspelled one must be named.
		// Reporting a missing argument instead would hide the typo from the user.
		EXPECT_FALSE(ParseArguments({"--modul", "M"}, Options, bWantsHelp, Error));
		EXPECT_EQ(Error, "unknown argument '--modul'");
		// The name is valid but is the last item, so there is no value to read after it. The
		// parser must notice the end of the list and not read past it.
		EXPECT_FALSE(ParseArguments({"--module"}, Options, bWantsHelp, Error));
		EXPECT_EQ(Error, "missing value after '--module'");
		// Asking for help succeeds with no other argument present, so the check for required
		// arguments must not apply to it. The caller learns of the request from bWantsHelp, as the
		// return value is the same as for a normal successful parse.
		EXPECT_TRUE(ParseArguments({"--help"}, Options, bWantsHelp, Error));
		EXPECT_TRUE(bWantsHelp);
	}
} // namespace
