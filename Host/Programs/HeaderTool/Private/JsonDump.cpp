#include "JsonDump.h"

#include <cstdio>
#include <vector>

namespace HeaderTool
{
	namespace
	{
		std::string Quote(const std::string& Text)
		{
			std::string Result = "\"";
			for (const char C : Text)
			{
				switch (C)
				{
				case '"':
					Result += "\\\"";
					break;
				case '\\':
					Result += "\\\\";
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
				default:
					if (static_cast<unsigned char>(C) < 0x20)
					{
						char Buffer[8];
						std::snprintf(Buffer, sizeof(Buffer), "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(C)));
						Result += Buffer;
					}
					else
					{
						Result += C;
					}
					break;
				}
			}
			Result += '"';
			return Result;
		}

		std::string Hex(uint64_t Value, int Digits)
		{
			char Buffer[32];
			std::snprintf(Buffer, sizeof(Buffer), "\"0x%0*llX\"", Digits, static_cast<unsigned long long>(Value));
			return Buffer;
		}

		// Writes nested objects and arrays with two-space indentation, one member per line.
		class FJsonWriter
		{
		public:
			void BeginObject(const char* Key = nullptr) { Open(Key, '{'); }
			void EndObject() { Close('}'); }
			void BeginArray(const char* Key = nullptr) { Open(Key, '['); }
			void EndArray() { Close(']'); }

			void Raw(const char* Key, const std::string& Json)
			{
				StartMember(Key);
				Out += Json;
			}
			void String(const char* Key, const std::string& Value) { Raw(Key, Quote(Value)); }
			void OptionalString(const char* Key, const std::string& Value)
			{
				if (!Value.empty())
				{
					String(Key, Value);
				}
			}
			void Number(const char* Key, long long Value) { Raw(Key, std::to_string(Value)); }
			void Bool(const char* Key, bool bValue) { Raw(Key, bValue ? "true" : "false"); }
			void StringArray(const char* Key, const std::vector<std::string>& Values)
			{
				std::string Json = "[";
				for (size_t Index = 0; Index < Values.size(); ++Index)
				{
					Json += (Index > 0 ? ", " : "") + Quote(Values[Index]);
				}
				Json += "]";
				Raw(Key, Json);
			}
			void MetaData(const FMetaData& Data)
			{
				if (Data.IsEmpty())
				{
					Raw("MetaData", "{}");
					return;
				}
				BeginObject("MetaData");
				for (const FMetaData::FPair& Pair : Data.GetSortedPairs())
				{
					StartMember(nullptr);
					Out += Quote(Pair.first) + ": " + Quote(Pair.second);
				}
				EndObject();
			}

			std::string Finish()
			{
				Out += '\n';
				return Out;
			}

		private:
			struct FLevel
			{
				bool bIsEmpty = true;
			};

			void StartMember(const char* Key)
			{
				if (!Levels.empty())
				{
					Out += Levels.back().bIsEmpty ? "\n" : ",\n";
					Levels.back().bIsEmpty = false;
					Out.append(Levels.size() * 2, ' ');
				}
				if (Key != nullptr)
				{
					Out += Quote(Key) + ": ";
				}
			}

			void Open(const char* Key, char Bracket)
			{
				StartMember(Key);
				Out += Bracket;
				Levels.push_back(FLevel());
			}

			void Close(char Bracket)
			{
				const bool bWasEmpty = Levels.back().bIsEmpty;
				Levels.pop_back();
				if (!bWasEmpty)
				{
					Out += '\n';
					Out.append(Levels.size() * 2, ' ');
				}
				Out += Bracket;
			}

			std::string Out;
			std::vector<FLevel> Levels;
		};

		// "Flags" as fixed-width hex, then the names of the set flags.
		void WriteFlags(FJsonWriter& Writer, uint64_t Flags, int Digits, const std::vector<std::string>& FlagNames)
		{
			Writer.Raw("Flags", Hex(Flags, Digits));
			Writer.StringArray("FlagNames", FlagNames);
		}

		// The members a property and a function parameter end with, in this order.
		template <typename TPropertyOrParam>
		void WritePropertyTail(FJsonWriter& Writer, const TPropertyOrParam& Property)
		{
			WriteFlags(Writer, Property.Flags, 16, Flags::PropertyFlagNames(Property.Flags));
			Writer.OptionalString("ReferencedClass", Property.ReferencedClass);
			Writer.MetaData(Property.MetaData);
		}

		// One array member, each item written by WriteItem.
		template <typename TItem, typename TWriteItem>
		void WriteArray(FJsonWriter& Writer, const char* Key, const std::vector<TItem>& Items, TWriteItem WriteItem)
		{
			Writer.BeginArray(Key);
			for (const TItem& Item : Items)
			{
				WriteItem(Writer, Item);
			}
			Writer.EndArray();
		}

		void WriteProperty(FJsonWriter& Writer, const FPropertyModel& Property)
		{
			Writer.BeginObject();
			Writer.String("Name", Property.Name);
			Writer.Number("Line", Property.Line);
			Writer.String("Type", Property.TypeText);
			Writer.OptionalString("ArrayDim", Property.ArrayDim);
			if (Property.bIsBitField)
			{
				Writer.Bool("BitField", true);
			}
			Writer.OptionalString("Default", Property.DefaultValue);
			Writer.String("Access", LexToString(Property.Access));
			WritePropertyTail(Writer, Property);
			Writer.EndObject();
		}

		void WriteParam(FJsonWriter& Writer, const FParamModel& Param)
		{
			Writer.BeginObject();
			Writer.String("Name", Param.Name);
			Writer.String("Type", Param.TypeText);
			Writer.String("StorageType", Param.StorageType);
			Writer.OptionalString("Default", Param.DefaultValue);
			WritePropertyTail(Writer, Param);
			Writer.EndObject();
		}

		void WriteFunction(FJsonWriter& Writer, const FFunctionModel& Function, const char* Key = nullptr)
		{
			Writer.BeginObject(Key);
			Writer.String("Name", Function.Name);
			Writer.Number("Line", Function.Line);
			Writer.String("Kind", LexToString(Function.Kind));
			Writer.String("Access", LexToString(Function.Access));
			Writer.String("Return", Function.ReturnTypeText.empty() ? "void" : Function.ReturnTypeText);
			Writer.Bool("Virtual", Function.bIsVirtual);
			Writer.Bool("Static", Function.bIsStatic);
			Writer.Bool("Const", Function.bIsConst);
			if (Function.bHasCustomThunk)
			{
				Writer.Bool("CustomThunk", true);
			}
			WriteFlags(Writer, Function.Flags, 8, Flags::FunctionFlagNames(Function.Flags));
			Writer.BeginArray("Params");
			for (const FParamModel& Param : Function.Params)
			{
				WriteParam(Writer, Param);
			}
			if (Function.ReturnValue)
			{
				WriteParam(Writer, *Function.ReturnValue);
			}
			Writer.EndArray();
			Writer.MetaData(Function.MetaData);
			Writer.EndObject();
		}

		void WriteEnum(FJsonWriter& Writer, const FEnumModel& Enum)
		{
			Writer.BeginObject();
			Writer.String("Name", Enum.Name);
			Writer.Number("Line", Enum.Line);
			Writer.String("CppForm", Enum.CppForm == ECppForm::EnumClass ? "EnumClass"
					: Enum.CppForm == ECppForm::Namespaced               ? "Namespaced"
																		 : "Regular");
			Writer.String("UnderlyingType", Enum.UnderlyingType);
			if (Enum.bIsFlags)
			{
				Writer.Bool("Flags", true);
			}
			Writer.BeginArray("Enumerators");
			for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
			{
				Writer.BeginObject();
				Writer.String("Name", Enum.GetQualifiedName(Enumerator));
				Writer.Number("Line", Enumerator.Line);
				Writer.OptionalString("Value", Enumerator.Value);
				Writer.EndObject();
			}
			Writer.EndArray();
			Writer.MetaData(Enum.MetaData);
			Writer.EndObject();
		}

		void WriteStruct(FJsonWriter& Writer, const FStructModel& Struct)
		{
			Writer.BeginObject();
			Writer.String("Name", Struct.Name);
			Writer.String("RegisteredName", Struct.GetNameWithoutPrefix());
			Writer.Number("Line", Struct.Line);
			Writer.Number("GeneratedBodyLine", Struct.GeneratedBodyLine);
			Writer.OptionalString("Api", Struct.ApiMacro);
			Writer.OptionalString("Super", Struct.SuperName);
			WriteFlags(Writer, Struct.Flags, 8, Flags::StructFlagNames(Struct.Flags));
			Writer.MetaData(Struct.MetaData);
			WriteArray(Writer, "Properties", Struct.Properties, WriteProperty);
			Writer.EndObject();
		}

		void WriteClass(FJsonWriter& Writer, const FClassModel& Class)
		{
			Writer.BeginObject();
			Writer.String("Name", Class.Name);
			Writer.String("RegisteredName", Class.GetNameWithoutPrefix());
			Writer.Number("Line", Class.Line);
			Writer.Number("GeneratedBodyLine", Class.GeneratedBodyLine);
			if (Class.bIsLegacyBody)
			{
				Writer.Bool("LegacyBody", true);
			}
			Writer.OptionalString("Api", Class.ApiMacro);
			Writer.String("Super", Class.SuperName);
			Writer.OptionalString("Within", Class.WithinClass);
			Writer.OptionalString("Config", Class.ConfigName);
			Writer.String("Constructor", Class.bDeclaresDefaultConstructor ? "Default"
					: Class.bDeclaresObjectInitializerConstructor          ? "ObjectInitializer"
																		   : "Generated");
			Writer.Raw("OwnFlags", Hex(Class.OwnFlags, 8));
			WriteFlags(Writer, Class.GetCompiledInFlags(), 8, Flags::ClassFlagNames(Class.GetCompiledInFlags()));
			Writer.MetaData(Class.MetaData);
			WriteArray(Writer, "Properties", Class.Properties, WriteProperty);
			WriteArray(Writer, "Functions", Class.Functions, [](FJsonWriter& ItemWriter, const FFunctionModel& Function) { WriteFunction(ItemWriter, Function); });
			Writer.EndObject();
		}
	} // namespace

	std::string DumpModelAsJson(const FHeaderModel& Model)
	{
		FJsonWriter Writer;
		Writer.BeginObject();
		Writer.String("Module", Model.ModuleName);
		Writer.String("ModuleRelativePath", Model.ModuleRelativePath);
		Writer.String("IncludePath", Model.IncludePath);
		Writer.String("FileId", Model.FileId);
		Writer.Number("GeneratedIncludeLine", Model.GeneratedIncludeLine);
		WriteArray(Writer, "Enums", Model.Enums, WriteEnum);
		WriteArray(Writer, "Structs", Model.Structs, WriteStruct);
		WriteArray(Writer, "Classes", Model.Classes, WriteClass);
		if (!Model.Delegates.empty())
		{
			WriteArray(Writer, "Delegates", Model.Delegates, [](FJsonWriter& ItemWriter, const FDelegateModel& Delegate) {
				ItemWriter.BeginObject();
				ItemWriter.String("Name", Delegate.Name);
				ItemWriter.String("Macro", Delegate.MacroName);
				ItemWriter.Bool("Multicast", Delegate.bIsMulticast);
				WriteFunction(ItemWriter, Delegate.Signature, "Signature");
				ItemWriter.EndObject();
			});
		}
		Writer.EndObject();
		return Writer.Finish();
	}
} // namespace HeaderTool
