// The generated files: the shape the object system expects, and how they are written.
#include "Emitter.h"
#include "HeaderToolTestUtils.h"
#include "TemporaryFolder.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace HeaderTool;
using namespace HeaderToolTests;

namespace
{
	FGeneratedFiles Generate(const std::string& Body, FHeaderModel& OutModel)
	{
		const std::string Errors = Process(WithPrologue(Body), OutModel);
		EXPECT_EQ(Errors, "");
		return EmitGeneratedFiles(OutModel);
	}

	using VaroTest::Contains;

	using VaroTest::ReadBytes;

	TEST(EmitterTest, StringLiteralsAreEscaped)
	{
		EXPECT_EQ(ToCppStringLiteral("plain"), "\"plain\"");
		EXPECT_EQ(ToCppStringLiteral("a\nb\tc"), "\"a\\nb\\tc\"");
		EXPECT_EQ(ToCppStringLiteral("say \"hi\" \\ back"), "\"say \\\"hi\\\" \\\\ back\"");
		EXPECT_EQ(ToCppStringLiteral("清除预览Actor"), "\"清除预览Actor\"");
		EXPECT_EQ(ToCppStringLiteral("what?" "?!"), "\"what?\\?!\"");
		EXPECT_EQ(ToCppStringLiteral(std::string("bell\x07") + "1"), "\"bell\\0071\"");
	}

	TEST(EmitterTest, MacrosAreKeyedOnTheLinesOfTheHeader)
	{
		FHeaderModel Model;
		const FGeneratedFiles Files = Generate(
			"USTRUCT()\nstruct FBase\n{\n\tGENERATED_BODY()\n};\n"               // lines 4-8
			"USTRUCT()\nstruct FDerived : public FBase\n{\n\tGENERATED_BODY()\n};\n" // lines 9-13
			"UCLASS(Blueprintable,\n\tBlueprintType)\n"                           // lines 14-15
			"class UT : public UObject\n{\n\tGENERATED_BODY()\n};\n"              // line 18
			"UENUM()\nenum class EKind : uint8 { E_A, E_B };\n",
			Model);
		const std::string& Header = Files.Header;
		EXPECT_TRUE(Contains(Header, "#define TestModule_Public_Test_h_7_GENERATED_BODY \\\n"
									 "\tfriend struct Z_Construct_UScriptStruct_FBase_Statics; \\\n"
									 "\tTESTMODULE_API static class UScriptStruct* StaticStruct();\n"));
		EXPECT_TRUE(Contains(Header, "\ttypedef FBase Super;\n"));
		EXPECT_TRUE(Contains(Header, "template<> TESTMODULE_API UScriptStruct* StaticStruct<struct FDerived>();\n"));
		// A UCLASS( over two lines gets a prolog macro for both, since compilers disagree on __LINE__.
		EXPECT_TRUE(Contains(Header, "#define TestModule_Public_Test_h_14_PROLOG\n"));
		EXPECT_TRUE(Contains(Header, "#define TestModule_Public_Test_h_15_PROLOG TestModule_Public_Test_h_14_PROLOG\n"));
		EXPECT_TRUE(Contains(Header, "#define TestModule_Public_Test_h_18_GENERATED_BODY \\\npublic: \\\n"));
		EXPECT_TRUE(Contains(Header, "DECLARE_CLASS(UT, UObject, COMPILED_IN_FLAGS(0), CASTCLASS_None, TEXT(\"/Script/TestModule\"), TESTMODULE_API)"));
		EXPECT_TRUE(Contains(Header, "\tUT(UT&&) = delete; \\\n\tUT(const UT&) = delete; \\\nprivate:\n"));
		EXPECT_TRUE(Contains(Header, "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID TestModule_Public_Test_h\n"));
		EXPECT_TRUE(Contains(Header, "#define FOREACH_ENUM_EKIND(op) \\\n\top(EKind::E_A) \\\n\top(EKind::E_B)\n"));
		EXPECT_TRUE(Contains(Header, "enum class EKind : uint8;\ntemplate<> TESTMODULE_API UEnum* StaticEnum<EKind>();\n"));
		EXPECT_TRUE(Contains(Header, "template<> TESTMODULE_API UClass* StaticClass<class UT>();\n"));
		EXPECT_TRUE(Contains(Files.Source, "&FBase::StaticStruct, &HostCodeGen::NewStructOps<FDerived>, \"Derived\""));
	}

	TEST(EmitterTest, ConstructorMacroFollowsTheDeclaredConstructor)
	{
		struct FCase
		{
			const char* Name;
			const char* Members;
			const char* Expected;
		};
		const FCase Cases[] = {
			{"Default", "\tGENERATED_BODY()\npublic:\n\tUT();\n", "\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(UT) \\\n"},
			{"ObjectInitializer", "\tGENERATED_BODY()\npublic:\n\tUT(const FObjectInitializer& ObjectInitializer);\n",
				"\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UT) \\\n"},
			// Without a constructor of its own the class follows its parent, which only the compiler sees.
			{"None", "\tGENERATED_BODY()\n",
				"\tUT(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : THostSuper(ObjectInitializer) {} \\\n"
				"\ttemplate <typename THostSuper = Super, typename std::enable_if<!HostCodeGen::THasObjectInitializerConstructor<THostSuper>::value, int>::type = 0> \\\n"
				"\tUT() : THostSuper() {} \\\n"
				"\tHOST_DEFINE_DEFAULT_CONSTRUCTOR_CALL_BY_SUPER(UT) \\\n"},
			{"Legacy", "\tGENERATED_UCLASS_BODY()\n",
				"\tUT(const FObjectInitializer& ObjectInitializer); \\\n\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(UT) \\\n"},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			FHeaderModel Model;
			const FGeneratedFiles Files = Generate(std::string("UCLASS()\nclass UT : public UObject\n{\n") + Case.Members + "};\n", Model);
			EXPECT_TRUE(Contains(Files.Header, Case.Expected)) << Files.Header;
		}
		FHeaderModel Legacy;
		const FGeneratedFiles LegacyFiles = Generate("UCLASS()\nclass UT : public UObject\n{\n\tGENERATED_UCLASS_BODY()\n};\n", Legacy);
		EXPECT_TRUE(Contains(LegacyFiles.Header, "#define TestModule_Public_Test_h_7_GENERATED_BODY_LEGACY \\\n"));
		EXPECT_TRUE(Contains(LegacyFiles.Header, "\tUT(const UT&) = delete; \\\npublic:\n"));
	}

	TEST(EmitterTest, EventsGetStubsAndThunksCallTheNativeBody)
	{
		FHeaderModel Model;
		const FGeneratedFiles Files = Generate(
			"UCLASS()\nclass ASample : public AActor\n{\n\tGENERATED_BODY()\npublic:\n"
			"\tUFUNCTION(BlueprintNativeEvent)\n\tbool Check(const TArray<AActor*>& Actors, int32& OutCount) const;\n"
			"\tvirtual bool Check_Implementation(const TArray<AActor*>& Actors, int32& OutCount) const;\n"
			"\tUFUNCTION(BlueprintImplementableEvent)\n\tvoid Done();\n"
			"\tUFUNCTION(BlueprintCallable)\n\tstatic void Reset();\n"
			"\tUFUNCTION(BlueprintCallable, CustomThunk)\n\tvoid Custom(int32 X);\n"
			"};\n",
			Model);
		const std::string& Source = Files.Source;
		EXPECT_TRUE(Contains(Source, "struct Sample_eventCheck_Parms\n{\n\tTArray<AActor*> Actors;\n\tint32 OutCount;\n\tbool ReturnValue;\n};\n"));
		EXPECT_TRUE(Contains(Source,
			"bool ASample::Check(const TArray<AActor*>& Actors, int32& OutCount) const\n{\n"
			"\tSample_eventCheck_Parms Parms{};\n"
			"\tParms.Actors = Actors;\n"
			"\tParms.OutCount = OutCount;\n"
			"\tconst_cast<ASample*>(this)->ProcessEvent(FindFunctionChecked(NAME_ASample_Check), &Parms);\n"
			"\tOutCount = Parms.OutCount;\n"
			"\treturn Parms.ReturnValue;\n}\n"));
		EXPECT_TRUE(Contains(Source, "void ASample::Done()\n{\n\tProcessEvent(FindFunctionChecked(NAME_ASample_Done), nullptr);\n}\n"));
		EXPECT_TRUE(Contains(Source, "\tParms.ReturnValue = static_cast<ASample*>(Context)->Check_Implementation(Parms.Actors, Parms.OutCount);\n"));
		EXPECT_TRUE(Contains(Source, "DEFINE_FUNCTION(ASample::execReset)\n{\n\t(void)Context; (void)Stack; (void)Z_Param__Result;\n\tASample::Reset();\n}\n"));
		// No thunk for an implementable event or a custom thunk; the custom one is still registered.
		EXPECT_FALSE(Contains(Source, "execDone"));
		EXPECT_FALSE(Contains(Source, "DEFINE_FUNCTION(ASample::execCustom)"));
		EXPECT_FALSE(Contains(Files.Header, "DECLARE_FUNCTION(execCustom)"));
		EXPECT_TRUE(Contains(Source, "&ASample::execCustom, Function_MetaDataParams"));
		EXPECT_TRUE(Contains(Source, "\"Done\", 0, nullptr, 0,\n\t0x08020800u /* BlueprintImplementableEvent */, nullptr, Function_MetaDataParams"));
		// Function link table sorted by name.
		EXPECT_TRUE(Contains(Source, "\t{ &Z_Construct_UFunction_ASample_Check, \"Check\" },\n"
									 "\t{ &Z_Construct_UFunction_ASample_Custom, \"Custom\" },\n"
									 "\t{ &Z_Construct_UFunction_ASample_Done, \"Done\" },\n"
									 "\t{ &Z_Construct_UFunction_ASample_Reset, \"Reset\" },\n"));
	}

	TEST(EmitterTest, EmptyTablesArePassedAsNull)
	{
		FHeaderModel Model;
		const FGeneratedFiles Files = Generate("UCLASS()\nclass UEmpty : public UObject\n{\n\tGENERATED_BODY()\n};\n"
											   "USTRUCT()\nstruct FEmpty\n{\n\tGENERATED_BODY()\n};\n",
			Model);
		EXPECT_TRUE(Contains(Files.Source, "&UEmpty::StaticClass, nullptr, nullptr, 0, nullptr, 0,"));
		EXPECT_TRUE(Contains(Files.Source, "alignof(FEmpty), nullptr, 0,"));
		EXPECT_FALSE(Contains(Files.Source, "[] = {\n};"));
		EXPECT_FALSE(Contains(Files.Source, "PropPointers[]"));
	}

	TEST(EmitterTest, MetadataTablesAreSortedIgnoringCase)
	{
		FHeaderModel Model;
		const FGeneratedFiles Files = Generate(
			"USTRUCT()\nstruct FS\n{\n\tGENERATED_BODY()\n"
			"\tUPROPERTY(EditAnywhere, meta = (zeta = \"1\", Alpha = \"2\", beta = \"3\", ToolTip = \"清除预览Actor,但是不会清除存储起来的位置信息\\n--Runtime 存储的生成位置\"))\n"
			"\tint32 P;\n};\n",
			Model);
		EXPECT_TRUE(Contains(Files.Source,
			"\t{ \"Alpha\", \"2\" },\n"
			"\t{ \"beta\", \"3\" },\n"
			"\t{ \"Category\", \"S\" },\n"
			"\t{ \"ModuleRelativePath\", \"Public/Test.h\" },\n"
			"\t{ \"ToolTip\", \"清除预览Actor,但是不会清除存储起来的位置信息\\n--Runtime 存储的生成位置\" },\n"
			"\t{ \"zeta\", \"1\" },\n"));
	}

	class ToolRunTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			// A folder of its own per test: CTest may run the tests of this suite at the same time.
			Root = Temporary.Get();
			std::filesystem::create_directories(Root / "Module" / "Public" / "Queue");
			HeaderPath = Root / "Module" / "Public" / "Queue" / "Sample.h";
			ASSERT_TRUE(VaroTest::WriteBytes(
				HeaderPath, "#pragma once\n#include \"Sample.generated.h\"\nUSTRUCT()\nstruct FSample\n{\n\tGENERATED_BODY()\n};\n"));
			Options.ModuleName = "VaroSystem";
			Options.ModuleDir = (Root / "Module").string();
			Options.HeaderPath = HeaderPath.string();
			Options.OutDir = (Root / "Out").string();
			Options.DumpJsonPath = (Root / "Out" / "Sample.json").string();
		}

		VaroTest::FTemporaryFolder Temporary{"HeaderToolRun"};
		std::filesystem::path Root;
		std::filesystem::path HeaderPath;
		FHeaderToolOptions Options;
	};

	TEST_F(ToolRunTest, WritesBothFilesWithABannerAndNoMachinePath)
	{
		FDiagnostics Diagnostics;
		ASSERT_EQ(RunHeaderTool(Options, Diagnostics), 0) << Diagnostics.FormatAll();
		const std::string Header = ReadBytes(Root / "Out" / "Sample.generated.h");
		const std::string Source = ReadBytes(Root / "Out" / "Sample.gen.cpp");
		const std::string Banner = "// Generated from Public/Queue/Sample.h by the header tool. Do not edit.\n";
		EXPECT_EQ(Header.substr(0, Banner.size()), Banner);
		EXPECT_EQ(Source.substr(0, Banner.size()), Banner);
		EXPECT_TRUE(Contains(Source, "#include \"Queue/Sample.h\"\n"));
		EXPECT_FALSE(Contains(Header + Source, Root.string()));
		EXPECT_TRUE(std::filesystem::exists(Root / "Out" / "Sample.json"));
		EXPECT_FALSE(std::filesystem::exists(Root / "Out" / "Sample.gen.cpp.tmp"));
	}

	TEST_F(ToolRunTest, RewritesOutputsOnlyWhenTheirContentChanges)
	{
		FDiagnostics Diagnostics;
		ASSERT_EQ(RunHeaderTool(Options, Diagnostics), 0);
		const std::filesystem::path Generated = Root / "Out" / "Sample.generated.h";
		const auto Old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
		std::filesystem::last_write_time(Generated, Old);

		// A comment elsewhere changes neither file... 
		std::ofstream(HeaderPath, std::ios::app) << "// a comment at the end\n";
		ASSERT_EQ(RunHeaderTool(Options, Diagnostics), 0);
		EXPECT_EQ(std::filesystem::last_write_time(Generated), Old);

		// ...a reflected change does.
		std::ofstream(HeaderPath, std::ios::app) << "USTRUCT()\nstruct FOther\n{\n\tGENERATED_BODY()\n};\n";
		ASSERT_EQ(RunHeaderTool(Options, Diagnostics), 0);
		EXPECT_NE(std::filesystem::last_write_time(Generated), Old);
		EXPECT_TRUE(Contains(ReadBytes(Generated), "FOther"));
	}

	TEST_F(ToolRunTest, FailsWithoutWritingOnAnError)
	{
		std::ofstream(HeaderPath) << "#pragma once\nUSTRUCT()\nstruct FSample\n{\n\tGENERATED_BODY()\n};\n";
		FDiagnostics Diagnostics;
		EXPECT_EQ(RunHeaderTool(Options, Diagnostics), 1);
		EXPECT_EQ(Diagnostics.FormatAll(),
			HeaderPath.string() + ":2: error: Expected an include at the top of the header: '#include \"Sample.generated.h\"'\n");
		EXPECT_FALSE(std::filesystem::exists(Root / "Out" / "Sample.generated.h"));
	}
} // namespace
