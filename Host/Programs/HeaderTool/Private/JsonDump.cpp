#include "JsonDump.h"

#include "Emitter.h"
#include "Host/JsonWriter.h"

#include <vector>

namespace HeaderTool
{
	namespace
	{
		void OptionalString(FJsonWriter& Writer, const char* Key, const std::string& Value)
		{
			if (!Value.empty())
			{
				Writer.Field(Key, Value);
			}
		}

		void WriteMetaData(FJsonWriter& Writer, const FMetaData& Data)
		{
			Writer.Key("metaData");
			Writer.BeginObject();
			for (const FMetaData::FPair& Pair : Data.GetSortedPairs())
			{
				Writer.Field(Pair.first, Pair.second);
			}
			Writer.EndObject();
		}

		// "flags" as fixed-width hex, then the names of the set flags.
		void WriteFlags(FJsonWriter& Writer, uint64_t Flags, int Digits, const std::vector<std::string>& FlagNames)
		{
			Writer.Field("flags", ToHex(Flags, Digits));
			Writer.Field("flagNames", FlagNames, EJsonLayout::OneLine);
		}

		// The members a property and a function parameter end with, in this order.
		template <typename TPropertyOrParam>
		void WritePropertyTail(FJsonWriter& Writer, const TPropertyOrParam& Property)
		{
			WriteFlags(Writer, Property.Flags, 16, Flags::PropertyFlagNames(Property.Flags));
			OptionalString(Writer, "referencedClass", Property.ReferencedClass);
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
			Writer.Field("name", Property.Name);
			Writer.Field("line", Property.Line);
			Writer.Field("type", Property.TypeText);
			OptionalString(Writer, "arrayDim", Property.ArrayDim);
			if (Property.bIsBitField)
			{
				Writer.Field("bitField", true);
			}
			OptionalString(Writer, "default", Property.DefaultValue);
			Writer.Field("access", LexToString(Property.Access));
			WritePropertyTail(Writer, Property);
			Writer.EndObject();
		}

		void WriteParam(FJsonWriter& Writer, const FParamModel& Param)
		{
			Writer.BeginObject();
			Writer.Field("name", Param.Name);
			Writer.Field("type", Param.TypeText);
			Writer.Field("storageType", Param.StorageType);
			OptionalString(Writer, "default", Param.DefaultValue);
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
			Writer.Field("name", Function.Name);
			Writer.Field("line", Function.Line);
			Writer.Field("kind", LexToString(Function.Kind));
			Writer.Field("access", LexToString(Function.Access));
			Writer.Field("return", Function.ReturnTypeText.empty() ? "void" : Function.ReturnTypeText);
			Writer.Field("virtual", Function.bIsVirtual);
			Writer.Field("static", Function.bIsStatic);
			Writer.Field("const", Function.bIsConst);
			if (Function.bHasCustomThunk)
			{
				Writer.Field("customThunk", true);
			}
			WriteFlags(Writer, Function.Flags, 8, Flags::FunctionFlagNames(Function.Flags));
			Writer.Key("params");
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
			Writer.Field("name", Enum.Name);
			Writer.Field("line", Enum.Line);
			Writer.Field("cppForm", Enum.CppForm == ECppForm::EnumClass ? "EnumClass"
					: Enum.CppForm == ECppForm::Namespaced               ? "Namespaced"
																		 : "Regular");
			Writer.Field("underlyingType", Enum.UnderlyingType);
			if (Enum.bIsFlags)
			{
				Writer.Field("flags", true);
			}
			Writer.Key("enumerators");
			Writer.BeginArray();
			for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
			{
				Writer.BeginObject();
				Writer.Field("name", Enum.GetQualifiedName(Enumerator));
				Writer.Field("line", Enumerator.Line);
				OptionalString(Writer, "value", Enumerator.Value);
				Writer.EndObject();
			}
			Writer.EndArray();
			WriteMetaData(Writer, Enum.MetaData);
			Writer.EndObject();
		}

		void WriteStruct(FJsonWriter& Writer, const FStructModel& Struct)
		{
			Writer.BeginObject();
			Writer.Field("name", Struct.Name);
			Writer.Field("registeredName", Struct.GetNameWithoutPrefix());
			Writer.Field("line", Struct.Line);
			Writer.Field("generatedBodyLine", Struct.GeneratedBodyLine);
			OptionalString(Writer, "api", Struct.ApiMacro);
			OptionalString(Writer, "super", Struct.SuperName);
			WriteFlags(Writer, Struct.Flags, 8, Flags::StructFlagNames(Struct.Flags));
			WriteMetaData(Writer, Struct.MetaData);
			WriteArray(Writer, "properties", Struct.Properties, WriteProperty);
			Writer.EndObject();
		}

		void WriteClass(FJsonWriter& Writer, const FClassModel& Class)
		{
			Writer.BeginObject();
			Writer.Field("name", Class.Name);
			Writer.Field("registeredName", Class.GetNameWithoutPrefix());
			Writer.Field("line", Class.Line);
			Writer.Field("generatedBodyLine", Class.GeneratedBodyLine);
			if (Class.bIsLegacyBody)
			{
				Writer.Field("legacyBody", true);
			}
			OptionalString(Writer, "api", Class.ApiMacro);
			Writer.Field("super", Class.SuperName);
			OptionalString(Writer, "within", Class.WithinClass);
			OptionalString(Writer, "config", Class.ConfigName);
			Writer.Field("constructor", Class.bDeclaresDefaultConstructor ? "Default"
					: Class.bDeclaresObjectInitializerConstructor          ? "ObjectInitializer"
																		   : "Generated");
			Writer.Field("ownFlags", ToHex(Class.OwnFlags, 8));
			WriteFlags(Writer, Class.GetCompiledInFlags(), 8, Flags::ClassFlagNames(Class.GetCompiledInFlags()));
			WriteMetaData(Writer, Class.MetaData);
			WriteArray(Writer, "properties", Class.Properties, WriteProperty);
			WriteArray(Writer, "functions", Class.Functions, [](FJsonWriter& ItemWriter, const FFunctionModel& Function) { WriteFunction(ItemWriter, Function); });
			Writer.EndObject();
		}
	} // namespace

	std::string DumpModelAsJson(const FHeaderModel& Model)
	{
		FJsonWriter Writer;
		Writer.BeginObject();
		Writer.Field("module", Model.ModuleName);
		Writer.Field("moduleRelativePath", Model.ModuleRelativePath);
		Writer.Field("includePath", Model.IncludePath);
		Writer.Field("fileId", Model.FileId);
		Writer.Field("generatedIncludeLine", Model.GeneratedIncludeLine);
		WriteArray(Writer, "enums", Model.Enums, WriteEnum);
		WriteArray(Writer, "structs", Model.Structs, WriteStruct);
		WriteArray(Writer, "classes", Model.Classes, WriteClass);
		if (!Model.Delegates.empty())
		{
			WriteArray(Writer, "delegates", Model.Delegates, [](FJsonWriter& ItemWriter, const FDelegateModel& Delegate) {
				ItemWriter.BeginObject();
				ItemWriter.Field("name", Delegate.Name);
				ItemWriter.Field("macro", Delegate.MacroName);
				ItemWriter.Field("multicast", Delegate.bIsMulticast);
				WriteFunction(ItemWriter, Delegate.Signature, "signature");
				ItemWriter.EndObject();
			});
		}
		Writer.EndObject();
		return Writer.TakeText();
	}
} // namespace HeaderTool
