#include "JsonDump.h"

#include "Host/JsonWriter.h"

#include <cstdio>
#include <vector>

namespace HeaderTool
{
	namespace
	{
		std::string Hex(uint64_t Value, int Digits)
		{
			char Buffer[32];
			std::snprintf(Buffer, sizeof(Buffer), "0x%0*llX", Digits, static_cast<unsigned long long>(Value));
			return Buffer;
		}

		void OptionalString(FJsonWriter& Writer, const char* Key, const std::string& Value)
		{
			if (!Value.empty())
			{
				Writer.Field(Key, Value);
			}
		}

		void WriteMetaData(FJsonWriter& Writer, const FMetaData& Data)
		{
			Writer.Key("MetaData");
			Writer.BeginObject();
			for (const FMetaData::FPair& Pair : Data.GetSortedPairs())
			{
				Writer.Field(Pair.first, Pair.second);
			}
			Writer.EndObject();
		}

		// "Flags" as fixed-width hex, then the names of the set flags.
		void WriteFlags(FJsonWriter& Writer, uint64_t Flags, int Digits, const std::vector<std::string>& FlagNames)
		{
			Writer.Field("Flags", Hex(Flags, Digits));
			Writer.Field("FlagNames", FlagNames, EJsonLayout::OneLine);
		}

		// The members a property and a function parameter end with, in this order.
		template <typename TPropertyOrParam>
		void WritePropertyTail(FJsonWriter& Writer, const TPropertyOrParam& Property)
		{
			WriteFlags(Writer, Property.Flags, 16, Flags::PropertyFlagNames(Property.Flags));
			OptionalString(Writer, "ReferencedClass", Property.ReferencedClass);
			WriteMetaData(Writer, Property.MetaData);
		}

		// One array member, each item written by WriteItem.
		template <typename TItem, typename TWriteItem>
		void WriteArray(FJsonWriter& Writer, const char* Key, const std::vector<TItem>& Items, TWriteItem WriteItem)
		{
			Writer.Key(Key);
			Writer.BeginArray();
			for (const TItem& Item : Items)
			{
				WriteItem(Writer, Item);
			}
			Writer.EndArray();
		}

		void WriteProperty(FJsonWriter& Writer, const FPropertyModel& Property)
		{
			Writer.BeginObject();
			Writer.Field("Name", Property.Name);
			Writer.Field("Line", Property.Line);
			Writer.Field("Type", Property.TypeText);
			OptionalString(Writer, "ArrayDim", Property.ArrayDim);
			if (Property.bIsBitField)
			{
				Writer.Field("BitField", true);
			}
			OptionalString(Writer, "Default", Property.DefaultValue);
			Writer.Field("Access", LexToString(Property.Access));
			WritePropertyTail(Writer, Property);
			Writer.EndObject();
		}

		void WriteParam(FJsonWriter& Writer, const FParamModel& Param)
		{
			Writer.BeginObject();
			Writer.Field("Name", Param.Name);
			Writer.Field("Type", Param.TypeText);
			Writer.Field("StorageType", Param.StorageType);
			OptionalString(Writer, "Default", Param.DefaultValue);
			WritePropertyTail(Writer, Param);
			Writer.EndObject();
		}

		void WriteFunction(FJsonWriter& Writer, const FFunctionModel& Function, const char* Key = nullptr)
		{
			if (Key != nullptr)
			{
				Writer.Key(Key);
			}
			Writer.BeginObject();
			Writer.Field("Name", Function.Name);
			Writer.Field("Line", Function.Line);
			Writer.Field("Kind", LexToString(Function.Kind));
			Writer.Field("Access", LexToString(Function.Access));
			Writer.Field("Return", Function.ReturnTypeText.empty() ? "void" : Function.ReturnTypeText);
			Writer.Field("Virtual", Function.bIsVirtual);
			Writer.Field("Static", Function.bIsStatic);
			Writer.Field("Const", Function.bIsConst);
			if (Function.bHasCustomThunk)
			{
				Writer.Field("CustomThunk", true);
			}
			WriteFlags(Writer, Function.Flags, 8, Flags::FunctionFlagNames(Function.Flags));
			Writer.Key("Params");
			Writer.BeginArray();
			for (const FParamModel& Param : Function.Params)
			{
				WriteParam(Writer, Param);
			}
			if (Function.ReturnValue)
			{
				WriteParam(Writer, *Function.ReturnValue);
			}
			Writer.EndArray();
			WriteMetaData(Writer, Function.MetaData);
			Writer.EndObject();
		}

		void WriteEnum(FJsonWriter& Writer, const FEnumModel& Enum)
		{
			Writer.BeginObject();
			Writer.Field("Name", Enum.Name);
			Writer.Field("Line", Enum.Line);
			Writer.Field("CppForm", Enum.CppForm == ECppForm::EnumClass ? "EnumClass"
					: Enum.CppForm == ECppForm::Namespaced               ? "Namespaced"
																		 : "Regular");
			Writer.Field("UnderlyingType", Enum.UnderlyingType);
			if (Enum.bIsFlags)
			{
				Writer.Field("Flags", true);
			}
			Writer.Key("Enumerators");
			Writer.BeginArray();
			for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
			{
				Writer.BeginObject();
				Writer.Field("Name", Enum.GetQualifiedName(Enumerator));
				Writer.Field("Line", Enumerator.Line);
				OptionalString(Writer, "Value", Enumerator.Value);
				Writer.EndObject();
			}
			Writer.EndArray();
			WriteMetaData(Writer, Enum.MetaData);
			Writer.EndObject();
		}

		void WriteStruct(FJsonWriter& Writer, const FStructModel& Struct)
		{
			Writer.BeginObject();
			Writer.Field("Name", Struct.Name);
			Writer.Field("RegisteredName", Struct.GetNameWithoutPrefix());
			Writer.Field("Line", Struct.Line);
			Writer.Field("GeneratedBodyLine", Struct.GeneratedBodyLine);
			OptionalString(Writer, "Api", Struct.ApiMacro);
			OptionalString(Writer, "Super", Struct.SuperName);
			WriteFlags(Writer, Struct.Flags, 8, Flags::StructFlagNames(Struct.Flags));
			WriteMetaData(Writer, Struct.MetaData);
			WriteArray(Writer, "Properties", Struct.Properties, WriteProperty);
			Writer.EndObject();
		}

		void WriteClass(FJsonWriter& Writer, const FClassModel& Class)
		{
			Writer.BeginObject();
			Writer.Field("Name", Class.Name);
			Writer.Field("RegisteredName", Class.GetNameWithoutPrefix());
			Writer.Field("Line", Class.Line);
			Writer.Field("GeneratedBodyLine", Class.GeneratedBodyLine);
			if (Class.bIsLegacyBody)
			{
				Writer.Field("LegacyBody", true);
			}
			OptionalString(Writer, "Api", Class.ApiMacro);
			Writer.Field("Super", Class.SuperName);
			OptionalString(Writer, "Within", Class.WithinClass);
			OptionalString(Writer, "Config", Class.ConfigName);
			Writer.Field("Constructor", Class.bDeclaresDefaultConstructor ? "Default"
					: Class.bDeclaresObjectInitializerConstructor          ? "ObjectInitializer"
																		   : "Generated");
			Writer.Field("OwnFlags", Hex(Class.OwnFlags, 8));
			WriteFlags(Writer, Class.GetCompiledInFlags(), 8, Flags::ClassFlagNames(Class.GetCompiledInFlags()));
			WriteMetaData(Writer, Class.MetaData);
			WriteArray(Writer, "Properties", Class.Properties, WriteProperty);
			WriteArray(Writer, "Functions", Class.Functions, [](FJsonWriter& ItemWriter, const FFunctionModel& Function) { WriteFunction(ItemWriter, Function); });
			Writer.EndObject();
		}
	} // namespace

	std::string DumpModelAsJson(const FHeaderModel& Model)
	{
		FJsonWriter Writer;
		Writer.BeginObject();
		Writer.Field("Module", Model.ModuleName);
		Writer.Field("ModuleRelativePath", Model.ModuleRelativePath);
		Writer.Field("IncludePath", Model.IncludePath);
		Writer.Field("FileId", Model.FileId);
		Writer.Field("GeneratedIncludeLine", Model.GeneratedIncludeLine);
		WriteArray(Writer, "Enums", Model.Enums, WriteEnum);
		WriteArray(Writer, "Structs", Model.Structs, WriteStruct);
		WriteArray(Writer, "Classes", Model.Classes, WriteClass);
		if (!Model.Delegates.empty())
		{
			WriteArray(Writer, "Delegates", Model.Delegates, [](FJsonWriter& ItemWriter, const FDelegateModel& Delegate) {
				ItemWriter.BeginObject();
				ItemWriter.Field("Name", Delegate.Name);
				ItemWriter.Field("Macro", Delegate.MacroName);
				ItemWriter.Field("Multicast", Delegate.bIsMulticast);
				WriteFunction(ItemWriter, Delegate.Signature, "Signature");
				ItemWriter.EndObject();
			});
		}
		Writer.EndObject();
		return Writer.TakeText();
	}
} // namespace HeaderTool
