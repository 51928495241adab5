#include "Emitter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace HeaderTool
{
	namespace
	{
		std::string Banner(const FHeaderModel& Model)
		{
			return "// Generated from " + Model.ModuleRelativePath + " by the header tool. Do not edit.\n";
		}

		// Macro text: every line but the last ends in " \".
		std::string DefineMacro(const std::string& Name, const std::vector<std::string>& Lines)
		{
			std::string Result = "#define " + Name;
			for (const std::string& Line : Lines)
			{
				Result += " \\\n" + Line;
			}
			return Result + "\n";
		}

		// Defines a macro for every line from First to Last: the compiler's __LINE__ inside a macro
		// call that spans lines differs between compilers.
		std::string DefineLineMacros(const std::string& FileId, int First, int Last, const std::string& Part,
			const std::vector<std::string>& Lines)
		{
			const std::string FirstName = FileId + "_" + std::to_string(First) + "_" + Part;
			std::string Result = DefineMacro(FirstName, Lines);
			for (int Line = First + 1; Line <= Last; ++Line)
			{
				Result += "#define " + FileId + "_" + std::to_string(Line) + "_" + Part + " " + FirstName + "\n";
			}
			return Result;
		}

		std::string MetaDataArrayBody(const FMetaData& MetaData)
		{
			std::string Result;
			for (const FMetaData::FPair& Pair : MetaData.GetSortedPairs())
			{
				Result += "\t{ " + ToCppStringLiteral(Pair.first) + ", " + ToCppStringLiteral(Pair.second) + " },\n";
			}
			return Result;
		}

		// A metadata array of the statics struct: its declaration and its definition.
		void EmitMetaDataArray(const std::string& Statics, const std::string& ArrayName, const FMetaData& MetaData,
			std::string& OutDeclarations, std::string& OutDefinitions)
		{
			OutDeclarations += "\tstatic const HostCodeGen::FMetaDataPairParam " + ArrayName + "[];\n";
			OutDefinitions += "const HostCodeGen::FMetaDataPairParam " + Statics + "::" + ArrayName + "[] = {\n"
				+ MetaDataArrayBody(MetaData) + "};\n";
		}

		struct FFunctionNames
		{
			std::string Construct;  // Z_Construct_UFunction_ASample_Spawn
			std::string Statics;    // ..._Statics
			std::string Parms;      // Sample_eventSpawn_Parms
			std::string EventName;  // NAME_ASample_Spawn
		};

		FFunctionNames NamesOf(const FClassModel& Class, const FFunctionModel& Function)
		{
			FFunctionNames Names;
			Names.Construct = "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name;
			Names.Statics = Names.Construct + "_Statics";
			const bool bIsEvent = Function.Kind != EFunctionKind::Native;
			Names.Parms = Class.GetNameWithoutPrefix() + (bIsEvent ? "_event" : "_") + Function.Name + "_Parms";
			Names.EventName = "NAME_" + Class.Name + "_" + Function.Name;
			return Names;
		}

		bool HasThunk(const FFunctionModel& Function)
		{
			return Function.Kind != EFunctionKind::ImplementableEvent && !Function.bHasCustomThunk;
		}

		std::string ClassFuncOf(const std::string& ReferencedClass)
		{
			return ReferencedClass.empty() ? "nullptr" : "&Z_Construct_UClass_" + ReferencedClass + "_NoRegister";
		}

		// Writes the metadata array and property record of one member or parameter, as static
		// members of Statics (declarations into OutDeclarations, definitions into OutDefinitions).
		void EmitPropertyParams(const std::string& Statics, const std::string& Owner, const std::string& Name,
			uint64_t PropertyFlags, const std::string& ReferencedClass, const FMetaData& MetaData,
			std::string& OutDeclarations, std::string& OutDefinitions, bool bIsBitField = false)
		{
			std::string MetaName = "nullptr";
			if (!MetaData.IsEmpty())
			{
				MetaName = "NewProp_" + Name + "_MetaData";
				EmitMetaDataArray(Statics, MetaName, MetaData, OutDeclarations, OutDefinitions);
			}
			std::string Offset = "(int32)STRUCT_OFFSET(" + Owner + ", " + Name + ")";
			std::string Factory = "&HostCodeGen::TPropertyFactory<decltype(" + Owner + "::" + Name + ")>::New";
			if (bIsBitField)
			{
				// A bit has no offset C++ can name: the object system sets it on zeroed memory and
				// looks where it landed.
				Offset = "0";
				Factory = "&NewProp_" + Name + "_New";
				OutDeclarations += "\tstatic void NewProp_" + Name + "_SetBit(void* Obj);\n";
				OutDeclarations += "\tstatic FProperty* NewProp_" + Name + "_New(FFieldVariant InOwner, const HostCodeGen::FPropertyParams& Params);\n";
				OutDefinitions += "HOST_BITFIELD_SETTER void " + Statics + "::NewProp_" + Name + "_SetBit(void* Obj) { static_cast<"
					+ Owner + "*>(Obj)->" + Name + " = 1; }\n";
				OutDefinitions += "FProperty* " + Statics + "::NewProp_" + Name
					+ "_New(FFieldVariant InOwner, const HostCodeGen::FPropertyParams& Params)\n{\n\treturn HostCodeGen::NewBitFieldBoolProperty(InOwner, Params, sizeof(decltype("
					+ Owner + "::" + Name + ")), sizeof(" + Owner + "), alignof(" + Owner + "), &NewProp_" + Name + "_SetBit);\n}\n";
			}
			OutDeclarations += "\tstatic const HostCodeGen::FPropertyParams NewProp_" + Name + ";\n";
			OutDefinitions += "const HostCodeGen::FPropertyParams " + Statics + "::NewProp_" + Name + " = {\n\t"
				+ ToCppStringLiteral(Name) + ", (EPropertyFlags)" + ToHex(PropertyFlags, 16) + "ull, " + Offset + ",\n\t" + Factory
				+ ", " + ClassFuncOf(ReferencedClass) + ", " + MetaName + ", " + std::to_string(MetaData.Num()) + " };\n";
		}

		// The PropPointers array of the properties Names, when there are any; its name for the params
		// ("nullptr" without).
		std::string EmitPropPointers(const std::string& Statics, const std::vector<std::string>& Names, std::string& OutDeclarations,
			std::string& OutDefinitions)
		{
			if (Names.empty())
			{
				return "nullptr";
			}
			OutDeclarations += "\tstatic const HostCodeGen::FPropertyParams* const PropPointers[];\n";
			OutDefinitions += "const HostCodeGen::FPropertyParams* const " + Statics + "::PropPointers[] = {\n";
			for (const std::string& Name : Names)
			{
				OutDefinitions += "\t&NewProp_" + Name + ",\n";
			}
			OutDefinitions += "};\n";
			return "PropPointers";
		}

		// ---- generated.h ----------------------------------------------------------------------

		std::string StructBodyMacro(const FHeaderModel& Model, const FStructModel& Struct)
		{
			std::vector<std::string> Lines;
			Lines.push_back("\tfriend struct Z_Construct_UScriptStruct_" + Struct.Name + "_Statics;");
			// Exported with the module even when the struct is not, as the engine does.
			Lines.push_back("\t" + Model.ApiMacro + " static class UScriptStruct* StaticStruct();");
			if (!Struct.SuperName.empty())
			{
				Lines.push_back("\ttypedef " + Struct.SuperName + " Super;");
			}
			std::string Result = DefineLineMacros(
				Model.FileId, Struct.GeneratedBodyLine, Struct.GeneratedBodyEndLine, "GENERATED_BODY", Lines);
			Result += "template<> " + Model.ApiMacro + " UScriptStruct* StaticStruct<struct " + Struct.Name + ">();\n\n";
			return Result;
		}

		std::string CompiledInFlagsExpression(uint32_t OwnFlags)
		{
			static const std::pair<uint32_t, const char*> Names[] = {
				{Flags::CLASS_Abstract, "CLASS_Abstract"},
				{Flags::CLASS_DefaultConfig, "CLASS_DefaultConfig"},
				{Flags::CLASS_Config, "CLASS_Config"},
				{Flags::CLASS_Transient, "CLASS_Transient"},
				{Flags::CLASS_ProjectUserConfig, "CLASS_ProjectUserConfig"},
				{Flags::CLASS_NoExport, "CLASS_NoExport"},
				{Flags::CLASS_NotPlaceable, "CLASS_NotPlaceable"},
				{Flags::CLASS_PerObjectConfig, "CLASS_PerObjectConfig"},
				{Flags::CLASS_EditInlineNew, "CLASS_EditInlineNew"},
				{Flags::CLASS_CollapseCategories, "CLASS_CollapseCategories"},
				{Flags::CLASS_Interface, "CLASS_Interface"},
				{Flags::CLASS_Const, "CLASS_Const"},
				{Flags::CLASS_MinimalAPI, "CLASS_MinimalAPI"},
				{Flags::CLASS_DefaultToInstanced, "CLASS_DefaultToInstanced"},
				{Flags::CLASS_Hidden, "CLASS_Hidden"},
				{Flags::CLASS_Deprecated, "CLASS_Deprecated"},
				{Flags::CLASS_HideDropDown, "CLASS_HideDropDown"},
				{Flags::CLASS_GlobalUserConfig, "CLASS_GlobalUserConfig"},
				{Flags::CLASS_ConfigDoNotCheckDefaults, "CLASS_ConfigDoNotCheckDefaults"},
			};
			// Starting from 0 keeps every '|' the built-in one, so the value stays a constant expression.
			std::string Result = "0";
			for (const auto& Entry : Names)
			{
				if ((OwnFlags & Entry.first) != 0)
				{
					Result += std::string(" | ") + Entry.second;
				}
			}
			return Result;
		}

		std::string ClassBodyMacro(const FHeaderModel& Model, const FClassModel& Class)
		{
			const std::string& Name = Class.Name;
			std::vector<std::string> Lines;
			Lines.push_back("public:");
			for (const FFunctionModel& Function : Class.Functions)
			{
				if (HasThunk(Function))
				{
					Lines.push_back("\tDECLARE_FUNCTION(exec" + Function.Name + ");");
				}
			}
			const std::string Api = Class.ApiMacro.empty() ? Model.ApiMacro : Class.ApiMacro;
			Lines.push_back("\tDECLARE_CLASS(" + Name + ", " + Class.SuperName + ", COMPILED_IN_FLAGS("
				+ CompiledInFlagsExpression(Class.OwnFlags) + "), CASTCLASS_None, TEXT(" + ToCppStringLiteral(Model.GetPackageName())
				+ "), " + Api + ")");
			if (!Class.ConfigName.empty())
			{
				Lines.push_back("\tstatic const TCHAR* StaticConfigName() { return TEXT(" + ToCppStringLiteral(Class.ConfigName) + "); }");
			}
			Lines.push_back("\tfriend struct Z_Construct_UClass_" + Name + "_Statics;");
			if (Class.bIsLegacyBody)
			{
				Lines.push_back("\t" + Name + "(const FObjectInitializer& ObjectInitializer);");
				Lines.push_back("\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" + Name + ")");
			}
			else if (Class.bDeclaresDefaultConstructor)
			{
				Lines.push_back("\tDEFINE_DEFAULT_CONSTRUCTOR_CALL(" + Name + ")");
			}
			else if (Class.bDeclaresObjectInitializerConstructor)
			{
				Lines.push_back("\tDEFINE_DEFAULT_OBJECT_INITIALIZER_CONSTRUCTOR_CALL(" + Name + ")");
			}
			else
			{
				// The header shows only this class: whether the parent takes an object initializer is
				// decided by the compiler, which then keeps exactly one of the two constructors.
				Lines.push_back("\ttemplate <typename THostSuper = Super, typename std::enable_if<HostCodeGen::THasObjectInitializerConstructor<THostSuper>::value, int>::type = 0>");
				Lines.push_back("\t" + Name + "(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get()) : THostSuper(ObjectInitializer) {}");
				Lines.push_back("\ttemplate <typename THostSuper = Super, typename std::enable_if<!HostCodeGen::THasObjectInitializerConstructor<THostSuper>::value, int>::type = 0>");
				Lines.push_back("\t" + Name + "() : THostSuper() {}");
				Lines.push_back("\tHOST_DEFINE_DEFAULT_CONSTRUCTOR_CALL_BY_SUPER(" + Name + ")");
			}
			Lines.push_back("\t" + Name + "(" + Name + "&&) = delete;");
			Lines.push_back("\t" + Name + "(const " + Name + "&) = delete;");
			Lines.push_back(Class.bIsLegacyBody ? "public:" : "private:");

			std::string Result = DefineLineMacros(Model.FileId, Class.Line, Class.EndLine, "PROLOG", {});
			Result += DefineLineMacros(Model.FileId, Class.GeneratedBodyLine, Class.GeneratedBodyEndLine,
				Class.bIsLegacyBody ? "GENERATED_BODY_LEGACY" : "GENERATED_BODY", Lines);
			if (Class.bIsInterface)
			{
				// The native interface class: its U class, and the object behind an interface pointer.
				const std::vector<std::string> InterfaceLines = {
					"protected:",
					"\tvirtual ~" + Class.InterfaceName + "() {}",
					"public:",
					"\ttypedef " + Name + " UClassType;",
					"\ttypedef " + Class.InterfaceName + " ThisClass;",
					"\tUObject* _getUObject() const { return HostCodeGen::InterfaceObject(this); }",
					"private:",
				};
				Result += DefineLineMacros(Model.FileId, Class.InterfaceGeneratedBodyLine, Class.InterfaceGeneratedBodyEndLine,
					"GENERATED_BODY", InterfaceLines);
			}
			return Result + "\n";
		}

		std::string EnumDeclarations(const FHeaderModel& Model, const FEnumModel& Enum)
		{
			std::vector<std::string> Lines;
			for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
			{
				Lines.push_back("\top(" + Enum.GetQualifiedName(Enumerator) + ")");
			}
			std::string Result = DefineMacro("FOREACH_ENUM_" + ToUpper(Enum.Name) + "(op)", Lines);
			if (Enum.CanBeDeclaredAhead())
			{
				Result += "enum " + std::string(Enum.CppForm == ECppForm::EnumClass ? "class " : "") + Enum.Name + " : "
					+ Enum.UnderlyingType + ";\n";
				Result += "template<> " + Model.ApiMacro + " UEnum* StaticEnum<" + Enum.Name + ">();\n";
			}
			return Result + "\n";
		}

		struct FTypeRef
		{
			int Line;
			int Kind; // 0 enum, 1 struct, 2 class, 3 delegate
			size_t Index;
		};

		std::vector<FTypeRef> TypesInFileOrder(const FHeaderModel& Model)
		{
			std::vector<FTypeRef> Types;
			for (size_t Index = 0; Index < Model.Enums.size(); ++Index)
			{
				Types.push_back({Model.Enums[Index].Line, 0, Index});
			}
			for (size_t Index = 0; Index < Model.Structs.size(); ++Index)
			{
				Types.push_back({Model.Structs[Index].Line, 1, Index});
			}
			for (size_t Index = 0; Index < Model.Classes.size(); ++Index)
			{
				Types.push_back({Model.Classes[Index].Line, 2, Index});
			}
			for (size_t Index = 0; Index < Model.Delegates.size(); ++Index)
			{
				Types.push_back({Model.Delegates[Index].Line, 3, Index});
			}
			std::stable_sort(Types.begin(), Types.end(), [](const FTypeRef& A, const FTypeRef& B) { return A.Line < B.Line; });
			return Types;
		}

		std::string EmitHeader(const FHeaderModel& Model)
		{
			const std::string Guard = ToUpper(Model.ModuleName) + "_" + Model.BaseName + "_generated_h";
			std::string Out = Banner(Model);
			Out += "#include \"UObject/ObjectMacros.h\"\n";
			Out += "#include \"UObject/Script.h\"\n";
			Out += "#include \"UObject/ScriptMacros.h\"\n";
			Out += "#ifdef " + Guard + "\n";
			Out += "#error \"" + Model.BaseName + ".generated.h already included, missing '#pragma once' in " + Model.BaseName + ".h\"\n";
			Out += "#endif\n";
			Out += "#define " + Guard + "\n\n";

			// Classes named in function signatures, declared ahead as the engine's tool does, so a header
			// may use them in a UFUNCTION without including their own headers.
			std::set<std::string> SignatureClasses;
			for (const FClassModel& Class : Model.Classes)
			{
				for (const FFunctionModel& Function : Class.Functions)
				{
					for (const FParamModel& Param : Function.Params)
					{
						if (!Param.ReferencedClass.empty())
						{
							SignatureClasses.insert(Param.ReferencedClass);
						}
					}
					if (Function.ReturnValue && !Function.ReturnValue->ReferencedClass.empty())
					{
						SignatureClasses.insert(Function.ReturnValue->ReferencedClass);
					}
				}
			}
			for (const std::string& ClassName : SignatureClasses)
			{
				Out += "class " + ClassName + ";\n";
			}
			if (!SignatureClasses.empty())
			{
				Out += "\n";
			}

			const std::vector<FTypeRef> Types = TypesInFileOrder(Model);
			for (const FTypeRef& Type : Types)
			{
				if (Type.Kind == 1)
				{
					Out += StructBodyMacro(Model, Model.Structs[Type.Index]);
				}
				else if (Type.Kind == 2)
				{
					Out += ClassBodyMacro(Model, Model.Classes[Type.Index]);
				}
			}
			Out += "#undef CURRENT_FILE_ID\n";
			Out += "#define CURRENT_FILE_ID " + Model.FileId + "\n\n";
			for (const FTypeRef& Type : Types)
			{
				if (Type.Kind == 0)
				{
					Out += EnumDeclarations(Model, Model.Enums[Type.Index]);
				}
				else if (Type.Kind == 2)
				{
					Out += "template<> " + Model.ApiMacro + " UClass* StaticClass<class " + Model.Classes[Type.Index].Name + ">();\n\n";
				}
			}
			return Out;
		}

		// ---- gen.cpp --------------------------------------------------------------------------

		// A construct function of a type object: Declaration (return type and name) with a body that
		// makes the object once, through HostCodeGen::<Maker>(<Result>, Params), and returns it.
		std::string ConstructOnce(const std::string& Declaration, const char* Type, const char* Result, const char* Maker,
			const std::string& Params)
		{
			return Declaration + "()\n{\n\tstatic " + Type + "* " + Result + " = nullptr;\n\tif (!" + Result + ")\n\t{\n\t\tHostCodeGen::" + Maker
				+ "(" + Result + ", " + Params + ");\n\t}\n\treturn " + Result + ";\n}\n";
		}

		std::string RegisterCompiledIn(const FHeaderModel& Model, const char* Kind, const std::string& CppName,
			const std::string& RegisteredName, const std::string& Body)
		{
			std::string Out = "static UObject* Z_Register_" + CppName + "() { return " + Body + "; }\n";
			Out += "static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_" + CppName + "(HostCodeGen::ERegisteredKind::"
				+ Kind + ",\n\tTEXT(" + ToCppStringLiteral(Model.GetPackageName()) + "), TEXT(" + ToCppStringLiteral(RegisteredName)
				+ "), &Z_Register_" + CppName + ");\n";
			return Out;
		}

		std::string EmitEnum(const FHeaderModel& Model, const FEnumModel& Enum)
		{
			const std::string Construct = "Z_Construct_UEnum_" + Model.ModuleName + "_" + Enum.Name;
			std::string Out = "// ---- enum " + Enum.Name + " ----\n";
			Out += Model.ApiMacro + " UEnum* " + Construct + "()\n{\n";
			Out += "\tstatic UEnum* ReturnEnum = nullptr;\n\tif (!ReturnEnum)\n\t{\n";
			std::string EnumeratorsName = "nullptr";
			if (!Enum.Enumerators.empty())
			{
				EnumeratorsName = "Enumerators";
				Out += "\t\tstatic const HostCodeGen::FEnumeratorParam Enumerators[] = {\n";
				for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
				{
					const std::string Qualified = Enum.GetQualifiedName(Enumerator);
					Out += "\t\t\t{ " + ToCppStringLiteral(Qualified) + ", (int64)" + Qualified + " },\n";
				}
				Out += "\t\t};\n";
			}
			Out += "\t\tstatic const HostCodeGen::FMetaDataPairParam MetaData[] = {\n";
			for (const FMetaData::FPair& Pair : Enum.MetaData.GetSortedPairs())
			{
				Out += "\t\t\t{ " + ToCppStringLiteral(Pair.first) + ", " + ToCppStringLiteral(Pair.second) + " },\n";
			}
			Out += "\t\t};\n";
			Out += "\t\tstatic const HostCodeGen::FEnumParams Params = { TEXT(" + ToCppStringLiteral(Model.GetPackageName()) + "), "
				+ ToCppStringLiteral(Enum.Name) + ", " + ToCppStringLiteral(Enum.GetCppType()) + ",\n\t\t\t" + EnumeratorsName + ", "
				+ std::to_string(Enum.Enumerators.size()) + ", " + std::to_string(static_cast<int>(Enum.CppForm))
				+ " /* UEnum::ECppForm */, MetaData, " + std::to_string(Enum.MetaData.Num()) + " };\n";
			Out += "\t\tHostCodeGen::ConstructUEnum(ReturnEnum, Params);\n\t}\n\treturn ReturnEnum;\n}\n";
			Out += "template<> " + Model.ApiMacro + " UEnum* StaticEnum<" + Enum.GetCppType() + ">() { return " + Construct + "(); }\n";
			Out += RegisterCompiledIn(Model, "Enum", Enum.Name, Enum.Name, "StaticEnum<" + Enum.GetCppType() + ">()");
			return Out + "\n";
		}

		std::string EmitStruct(const FHeaderModel& Model, const FStructModel& Struct)
		{
			const std::string Construct = "Z_Construct_UScriptStruct_" + Struct.Name;
			const std::string Statics = Construct + "_Statics";
			std::string Declarations;
			std::string Definitions;
			std::vector<std::string> Names;
			for (const FPropertyModel& Property : Struct.Properties)
			{
				EmitPropertyParams(Statics, Struct.Name, Property.Name, Property.Flags, Property.ReferencedClass,
					Property.MetaData, Declarations, Definitions, Property.bIsBitField);
				Names.push_back(Property.Name);
			}
			const std::string PropsName = EmitPropPointers(Statics, Names, Declarations, Definitions);
			EmitMetaDataArray(Statics, "Struct_MetaData", Struct.MetaData, Declarations, Definitions);
			Declarations += "\tstatic const HostCodeGen::FStructParams StructParams;\n";
			Definitions += "const HostCodeGen::FStructParams " + Statics + "::StructParams = {\n\tTEXT("
				+ ToCppStringLiteral(Model.GetPackageName()) + "), "
				+ (Struct.SuperName.empty() ? std::string("nullptr") : "&" + Struct.SuperName + "::StaticStruct")
				+ ", &HostCodeGen::NewStructOps<" + Struct.Name + ">, " + ToCppStringLiteral(Struct.GetNameWithoutPrefix())
				+ ",\n\tsizeof(" + Struct.Name + "), alignof(" + Struct.Name + "), " + PropsName + ", "
				+ std::to_string(Names.size()) + ", RF_Public | RF_Transient | RF_MarkAsNative,\n\t"
				+ ToHex(Struct.Flags, 8) + "u, Struct_MetaData, " + std::to_string(Struct.MetaData.Num()) + " };\n";

			std::string Out = "// ---- struct " + Struct.Name + " ----\n";
			Out += "struct " + Statics + "\n{\n" + Declarations + "};\n" + Definitions;
			Out += ConstructOnce(Model.ApiMacro + " UScriptStruct* " + Construct, "UScriptStruct", "ReturnStruct", "ConstructUScriptStruct",
				Statics + "::StructParams");
			Out += "UScriptStruct* " + Struct.Name + "::StaticStruct() { return " + Construct + "(); }\n";
			Out += "template<> " + Model.ApiMacro + " UScriptStruct* StaticStruct<" + Struct.Name + ">() { return "
				+ Struct.Name + "::StaticStruct(); }\n";
			Out += RegisterCompiledIn(Model, "Struct", Struct.Name, Struct.GetNameWithoutPrefix(), Struct.Name + "::StaticStruct()");
			return Out + "\n";
		}

		std::string ParameterList(const FFunctionModel& Function)
		{
			std::string Result;
			for (size_t Index = 0; Index < Function.Params.size(); ++Index)
			{
				if (Index > 0)
				{
					Result += ", ";
				}
				Result += Function.Params[Index].TypeText + " " + Function.Params[Index].Name;
			}
			return Result;
		}

		std::string ArgumentsFromParms(const FFunctionModel& Function)
		{
			std::string Result;
			for (size_t Index = 0; Index < Function.Params.size(); ++Index)
			{
				if (Index > 0)
				{
					Result += ", ";
				}
				Result += "Parms." + Function.Params[Index].Name;
			}
			return Result;
		}

		std::string ParmsStruct(const FFunctionNames& Names, const FFunctionModel& Function)
		{
			std::string Out = "struct " + Names.Parms + "\n{\n";
			for (const FParamModel& Param : Function.Params)
			{
				Out += "\t" + Param.StorageType + " " + Param.Name + ";\n";
			}
			if (Function.ReturnValue)
			{
				Out += "\t" + Function.ReturnValue->StorageType + " ReturnValue;\n";
			}
			return Out + "};\n";
		}

		std::string EventStub(const FClassModel& Class, const FFunctionModel& Function, const FFunctionNames& Names)
		{
			const std::string Return = Function.ReturnTypeText.empty() ? std::string("void") : Function.ReturnTypeText;
			std::string Out = Return + " " + Class.Name + "::" + Function.Name + "(" + ParameterList(Function) + ")"
				+ (Function.bIsConst ? " const" : "") + "\n{\n";
			const std::string Self = Function.bIsConst ? "const_cast<" + Class.Name + "*>(this)->" : std::string();
			if (!Function.HasParmsStruct())
			{
				Out += "\t" + Self + "ProcessEvent(FindFunctionChecked(" + Names.EventName + "), nullptr);\n";
				return Out + "}\n";
			}
			Out += "\t" + Names.Parms + " Parms" + (Function.ReturnValue ? "{}" : "") + ";\n";
			for (const FParamModel& Param : Function.Params)
			{
				Out += "\tParms." + Param.Name + " = " + Param.Name + ";\n";
			}
			Out += "\t" + Self + "ProcessEvent(FindFunctionChecked(" + Names.EventName + "), &Parms);\n";
			for (const FParamModel& Param : Function.Params)
			{
				if (Param.bIsReference && !Param.bIsConst)
				{
					Out += "\t" + Param.Name + " = Parms." + Param.Name + ";\n";
				}
			}
			if (Function.ReturnValue)
			{
				Out += "\treturn Parms.ReturnValue;\n";
			}
			return Out + "}\n";
		}

		std::string ExecThunk(const FClassModel& Class, const FFunctionModel& Function, const FFunctionNames& Names)
		{
			std::string Out = "DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")\n{\n";
			std::string Unused;
			if (Function.bIsStatic)
			{
				Unused += "(void)Context; ";
			}
			if (!Function.HasParmsStruct())
			{
				Unused += "(void)Stack; ";
			}
			Unused += "(void)Z_Param__Result;";
			Out += "\t" + Unused + "\n";
			if (Function.HasParmsStruct())
			{
				Out += "\t" + Names.Parms + "& Parms = *reinterpret_cast<" + Names.Parms + "*>(Stack.Locals);\n";
			}
			const std::string Callee = Function.bIsStatic ? Class.Name + "::" + Function.Name
				: "static_cast<" + Class.Name + "*>(Context)->" + Function.Name
					+ (Function.Kind == EFunctionKind::NativeEvent ? "_Implementation" : "");
			Out += "\t" + std::string(Function.ReturnValue ? "Parms.ReturnValue = " : "") + Callee + "(" + ArgumentsFromParms(Function) + ");\n";
			return Out + "}\n";
		}

		std::string FunctionConstruct(const FClassModel& Class, const FFunctionModel& Function, const FFunctionNames& Names)
		{
			std::string Declarations;
			std::string Definitions;
			std::vector<std::string> PropNames;
			for (const FParamModel& Param : Function.Params)
			{
				EmitPropertyParams(Names.Statics, Names.Parms, Param.Name, Param.Flags, Param.ReferencedClass, Param.MetaData,
					Declarations, Definitions);
				PropNames.push_back(Param.Name);
			}
			if (Function.ReturnValue)
			{
				const FParamModel& Return = *Function.ReturnValue;
				EmitPropertyParams(Names.Statics, Names.Parms, Return.Name, Return.Flags, Return.ReferencedClass, Return.MetaData,
					Declarations, Definitions);
				PropNames.push_back(Return.Name);
			}
			const std::string PropsName = EmitPropPointers(Names.Statics, PropNames, Declarations, Definitions);
			EmitMetaDataArray(Names.Statics, "Function_MetaDataParams", Function.MetaData, Declarations, Definitions);
			Declarations += "\tstatic const HostCodeGen::FFunctionParams FuncParams;\n";
			const std::string NativeFunc = Function.Kind == EFunctionKind::ImplementableEvent
				? std::string("nullptr")
				: "&" + Class.Name + "::exec" + Function.Name;
			Definitions += "const HostCodeGen::FFunctionParams " + Names.Statics + "::FuncParams = {\n\t&Z_Construct_UClass_" + Class.Name
				+ ", " + ToCppStringLiteral(Function.Name) + ", "
				+ (Function.HasParmsStruct() ? "(int32)sizeof(" + Names.Parms + ")" : std::string("0")) + ", " + PropsName + ", "
				+ std::to_string(PropNames.size()) + ",\n\t" + ToHex(Function.Flags, 8) + "u /* " + LexToString(Function.Kind) + " */, "
				+ NativeFunc + ", Function_MetaDataParams, " + std::to_string(Function.MetaData.Num()) + " };\n";

			std::string Out = "struct " + Names.Statics + "\n{\n" + Declarations + "};\n" + Definitions;
			Out += ConstructOnce("UFunction* " + Names.Construct, "UFunction", "ReturnFunction", "ConstructUFunction", Names.Statics + "::FuncParams");
			return Out;
		}

		std::string EmitClass(const FHeaderModel& Model, const FClassModel& Class)
		{
			const std::string& Name = Class.Name;
			const std::string Statics = "Z_Construct_UClass_" + Name + "_Statics";
			std::string Out = "// ---- class " + Name + " ----\n";

			for (const FFunctionModel& Function : Class.Functions)
			{
				if (Function.Kind != EFunctionKind::Native)
				{
					Out += "static FName " + NamesOf(Class, Function).EventName + " = FName(TEXT(" + ToCppStringLiteral(Function.Name) + "));\n";
				}
			}
			for (const FFunctionModel& Function : Class.Functions)
			{
				if (Function.HasParmsStruct())
				{
					Out += ParmsStruct(NamesOf(Class, Function), Function);
				}
			}
			for (const FFunctionModel& Function : Class.Functions)
			{
				if (Function.Kind != EFunctionKind::Native)
				{
					Out += EventStub(Class, Function, NamesOf(Class, Function));
				}
			}
			for (const FFunctionModel& Function : Class.Functions)
			{
				if (HasThunk(Function))
				{
					Out += ExecThunk(Class, Function, NamesOf(Class, Function));
				}
			}
			for (const FFunctionModel& Function : Class.Functions)
			{
				Out += FunctionConstruct(Class, Function, NamesOf(Class, Function));
			}

			std::string Declarations;
			std::string Definitions;
			std::vector<std::string> PropNames;
			for (const FPropertyModel& Property : Class.Properties)
			{
				EmitPropertyParams(Statics, Name, Property.Name, Property.Flags, Property.ReferencedClass, Property.MetaData,
					Declarations, Definitions, Property.bIsBitField);
				PropNames.push_back(Property.Name);
			}
			const std::string PropsName = EmitPropPointers(Statics, PropNames, Declarations, Definitions);
			std::string FuncInfoName = "nullptr";
			if (!Class.Functions.empty())
			{
				std::vector<const FFunctionModel*> Sorted;
				for (const FFunctionModel& Function : Class.Functions)
				{
					Sorted.push_back(&Function);
				}
				std::sort(Sorted.begin(), Sorted.end(), [](const FFunctionModel* A, const FFunctionModel* B) {
					if (LessIgnoreCase(A->Name, B->Name))
					{
						return true;
					}
					return !LessIgnoreCase(B->Name, A->Name) && A->Name < B->Name;
				});
				FuncInfoName = "FuncInfo";
				Declarations += "\tstatic const HostCodeGen::FClassFunctionLinkInfo FuncInfo[];\n";
				Definitions += "const HostCodeGen::FClassFunctionLinkInfo " + Statics + "::FuncInfo[] = {\n";
				for (const FFunctionModel* Function : Sorted)
				{
					Definitions += "\t{ &" + NamesOf(Class, *Function).Construct + ", " + ToCppStringLiteral(Function->Name) + " },\n";
				}
				Definitions += "};\n";
			}
			EmitMetaDataArray(Statics, "Class_MetaDataParams", Class.MetaData, Declarations, Definitions);
			Declarations += "\tstatic const HostCodeGen::FClassParams ClassParams;\n";
			Definitions += "const HostCodeGen::FClassParams " + Statics + "::ClassParams = {\n\t&" + Name + "::StaticClass, "
				+ (Class.ConfigName.empty() ? std::string("nullptr") : ToCppStringLiteral(Class.ConfigName)) + ", " + FuncInfoName + ", "
				+ std::to_string(Class.Functions.size()) + ", " + PropsName + ", " + std::to_string(PropNames.size()) + ",\n\t"
				+ ToHex(Class.GetCompiledInFlags(), 8) + "u, Class_MetaDataParams, " + std::to_string(Class.MetaData.Num()) + " };\n";

			Out += "struct " + Statics + "\n{\n" + Declarations + "};\n" + Definitions;
			Out += ConstructOnce("UClass* Z_Construct_UClass_" + Name, "UClass", "OuterClass", "ConstructUClass", Statics + "::ClassParams");
			Out += Model.ApiMacro + " UClass* Z_Construct_UClass_" + Name + "_NoRegister() { return " + Name + "::StaticClass(); }\n";
			Out += "UClass* " + Name + "::GetPrivateStaticClass()\n{\n";
			Out += "\tstatic UClass* PrivateStaticClass = nullptr;\n\tif (!PrivateStaticClass)\n\t{\n";
			Out += "\t\tHostCodeGen::GetPrivateStaticClassBody(StaticPackage(), TEXT(" + ToCppStringLiteral(Class.GetNameWithoutPrefix())
				+ "), PrivateStaticClass,\n\t\t\tsizeof(" + Name + "), alignof(" + Name + "), (EClassFlags)" + Name + "::StaticClassFlags, "
				+ Name + "::StaticClassCastFlags(),\n\t\t\t&" + Name + "::__DefaultConstructor, &" + Name + "::Super::StaticClass, &"
				+ (Class.WithinClass.empty() ? std::string("UObject") : Class.WithinClass) + "::StaticClass);\n";
			Out += "\t\tZ_Construct_UClass_" + Name + "();\n\t}\n\treturn PrivateStaticClass;\n}\n";
			Out += "template<> " + Model.ApiMacro + " UClass* StaticClass<" + Name + ">() { return " + Name + "::StaticClass(); }\n";
			if (Class.bIsInterface)
			{
				Out += "static void* Z_CastToInterface_" + Name + "(UObject* Object) { return static_cast<void*>(dynamic_cast<"
					+ Class.InterfaceName + "*>(Object)); }\n";
				Out += "static HostCodeGen::FRegisterInterfaceCast Z_InterfaceCast_" + Name + "(&" + Name + "::StaticClass, &Z_CastToInterface_"
					+ Name + ");\n";
			}
			Out += RegisterCompiledIn(Model, "Class", Name, Class.GetNameWithoutPrefix(), Name + "::StaticClass()");
			return Out + "\n";
		}

		// The signature function of a delegate type: its parameters lie as in the parameter block the
		// delegate's macro declares (DelegateName::FHostParms), so a broadcast and the bound functions'
		// thunks agree on it.
		std::string EmitDelegate(const FHeaderModel& Model, const FDelegateModel& Delegate)
		{
			const FFunctionModel& Signature = Delegate.Signature;
			const std::string Construct = "Z_Construct_UDelegateFunction_" + Model.ModuleName + "_" + Signature.Name;
			const std::string Statics = Construct + "_Statics";
			const std::string Parms = Delegate.Name + "::FHostParms";
			std::string Declarations;
			std::string Definitions;
			std::vector<std::string> PropNames;
			for (const FParamModel& Param : Signature.Params)
			{
				EmitPropertyParams(Statics, Parms, Param.Name, Param.Flags, Param.ReferencedClass, Param.MetaData, Declarations, Definitions);
				PropNames.push_back(Param.Name);
			}
			if (Signature.ReturnValue)
			{
				const FParamModel& Return = *Signature.ReturnValue;
				EmitPropertyParams(Statics, Parms, Return.Name, Return.Flags, Return.ReferencedClass, Return.MetaData, Declarations, Definitions);
				PropNames.push_back(Return.Name);
			}
			const std::string PropsName = EmitPropPointers(Statics, PropNames, Declarations, Definitions);
			EmitMetaDataArray(Statics, "Function_MetaDataParams", Signature.MetaData, Declarations, Definitions);
			Declarations += "\tstatic const HostCodeGen::FDelegateFunctionParams FuncParams;\n";
			Definitions += "const HostCodeGen::FDelegateFunctionParams " + Statics + "::FuncParams = {\n\tTEXT("
				+ ToCppStringLiteral(Model.GetPackageName()) + "), " + ToCppStringLiteral(Signature.Name) + ", "
				+ (Signature.HasParmsStruct() ? "(int32)sizeof(" + Parms + ")" : std::string("0")) + ", " + PropsName + ", "
				+ std::to_string(PropNames.size()) + ",\n\t" + ToHex(Signature.Flags, 8) + "u, Function_MetaDataParams, "
				+ std::to_string(Signature.MetaData.Num()) + " };\n";

			std::string Out = "// ---- delegate " + Delegate.Name + " ----\n";
			Out += "struct " + Statics + "\n{\n" + Declarations + "};\n" + Definitions;
			Out += ConstructOnce(Model.ApiMacro + " UFunction* " + Construct, "UFunction", "ReturnFunction", "ConstructUDelegateFunction",
				Statics + "::FuncParams");
			Out += "static HostCodeGen::FRegisterDelegateSignature Z_DelegateSignature_" + Delegate.Name + "(TEXT("
				+ ToCppStringLiteral(Delegate.Name) + "), &" + Construct + ");\n";
			return Out + "\n";
		}

		std::string EmitSource(const FHeaderModel& Model)
		{
			std::string Out = Banner(Model);
			Out += "#include \"UObject/GeneratedCppIncludes.h\"\n";
			Out += "#include \"" + Model.IncludePath + "\"\n";
			Out += "#pragma GCC diagnostic push\n";
			Out += "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";

			std::set<std::string> OwnClasses;
			for (const FClassModel& Class : Model.Classes)
			{
				OwnClasses.insert(Class.Name);
			}
			std::set<std::string> Referenced;
			const auto Note = [&Referenced, &OwnClasses](const std::string& ClassName) {
				if (!ClassName.empty() && OwnClasses.count(ClassName) == 0)
				{
					Referenced.insert(ClassName);
				}
			};
			for (const FStructModel& Struct : Model.Structs)
			{
				for (const FPropertyModel& Property : Struct.Properties)
				{
					Note(Property.ReferencedClass);
				}
			}
			for (const FDelegateModel& Delegate : Model.Delegates)
			{
				for (const FParamModel& Param : Delegate.Signature.Params)
				{
					Note(Param.ReferencedClass);
				}
				if (Delegate.Signature.ReturnValue)
				{
					Note(Delegate.Signature.ReturnValue->ReferencedClass);
				}
			}
			for (const FClassModel& Class : Model.Classes)
			{
				for (const FPropertyModel& Property : Class.Properties)
				{
					Note(Property.ReferencedClass);
				}
				for (const FFunctionModel& Function : Class.Functions)
				{
					for (const FParamModel& Param : Function.Params)
					{
						Note(Param.ReferencedClass);
					}
					if (Function.ReturnValue)
					{
						Note(Function.ReturnValue->ReferencedClass);
					}
				}
			}
			if (!Referenced.empty())
			{
				Out += "// Classes referred to by object and class properties of this file (defined by the module that declares them).\n";
				for (const std::string& ClassName : Referenced)
				{
					Out += "UClass* Z_Construct_UClass_" + ClassName + "_NoRegister();\n";
				}
				Out += "\n";
			}
			if (!Model.Classes.empty())
			{
				Out += "// Classes of this file.\n";
				for (const FClassModel& Class : Model.Classes)
				{
					Out += Model.ApiMacro + " UClass* Z_Construct_UClass_" + Class.Name + "_NoRegister();\n";
					Out += "UClass* Z_Construct_UClass_" + Class.Name + "();\n";
				}
				Out += "\n";
			}

			for (const FTypeRef& Type : TypesInFileOrder(Model))
			{
				if (Type.Kind == 0)
				{
					Out += EmitEnum(Model, Model.Enums[Type.Index]);
				}
				else if (Type.Kind == 1)
				{
					Out += EmitStruct(Model, Model.Structs[Type.Index]);
				}
				else if (Type.Kind == 2)
				{
					Out += EmitClass(Model, Model.Classes[Type.Index]);
				}
				else
				{
					Out += EmitDelegate(Model, Model.Delegates[Type.Index]);
				}
			}
			Out += "#pragma GCC diagnostic pop\n";
			return Out;
		}
	} // namespace

	std::string ToUpper(std::string Text)
	{
		for (char& C : Text)
		{
			C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
		}
		return Text;
	}

	std::string ToHex(uint64_t Value, int Digits)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "0x%0*llX", Digits, static_cast<unsigned long long>(Value));
		return Buffer;
	}

	std::string ToCppStringLiteral(const std::string& Text)
	{
		std::string Result = "\"";
		char Previous = '\0';
		for (const char C : Text)
		{
			const unsigned char U = static_cast<unsigned char>(C);
			switch (C)
			{
			case '\\':
				Result += "\\\\";
				break;
			case '"':
				Result += "\\\"";
				break;
			case '\n':
				Result += "\\n";
				break;
			case '\t':
				Result += "\\t";
				break;
			case '\r':
				Result += "\\r";
				break;
			case '?':
				Result += Previous == '?' ? "\\?" : "?";
				break;
			default:
				if (U < 0x20 || U == 0x7F)
				{
					char Buffer[8];
					std::snprintf(Buffer, sizeof(Buffer), "\\%03o", static_cast<unsigned>(U));
					Result += Buffer;
				}
				else
				{
					Result += C;
				}
				break;
			}
			Previous = C;
		}
		Result += '"';
		return Result;
	}

	FGeneratedFiles EmitGeneratedFiles(const FHeaderModel& Model)
	{
		FGeneratedFiles Files;
		Files.Header = EmitHeader(Model);
		Files.Source = EmitSource(Model);
		return Files;
	}
} // namespace HeaderTool
