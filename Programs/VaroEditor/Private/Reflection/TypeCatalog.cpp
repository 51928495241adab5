/*
 * Reads the reflected enums, structs and classes of one package into plain FCatalogType records,
 * then renders those records as text or JSON. BuildTypeCatalog finds the package's objects and
 * passes each to DescribeEnum, DescribeStruct or DescribeClass, which copy names, metadata, flags
 * and default values into strings and numbers. The records hold no pointers to engine objects, so
 * FilterCatalog and the two renderers work on them alone. Flags stay raw masks in the records and
 * become names only while rendering. Both renderers keep the order of the list they are given.
 */
#include "Reflection/TypeCatalog.h"

#include "Host/JsonWriter.h"
#include "Reflection/FlagNames.h"

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/StructOnScope.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"
#include "Templates/Casts.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
	// Copies the characters without conversion, which compiles only because TCHAR is a narrow
	// character type here.
	std::string ToStd(const FString& Value)
	{
		return std::string(*Value);
	}

	std::string ToStd(const FText& Value)
	{
		return std::string(*Value.ToString());
	}

	bool EqualsIgnoreCase(const std::string& A, const std::string& B)
	{
		// The sizes must be compared first, because this form of std::equal reads as many
		// characters from B as A has.
		return A.size() == B.size()
			&& std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
				   // std::tolower is undefined for negative values other than EOF, which a plain
				   // char can hold for non-ASCII bytes, hence the casts.
				   return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
			   });
	}

	std::string CppTypeOf(const FProperty* Property)
	{
		// GetCPPType returns the base type and puts template arguments into Extended: an array of
		// int32 gives "TArray" and "<int32>", which are joined below.
		FString Extended;
		FString Type = Property->GetCPPType(&Extended, 0);
		// A bit-field bool shows its declaration ("uint8 : 1").
		const FBoolProperty* Bool = CastField<FBoolProperty>(Property);
		const char* BitField = Bool && !Bool->IsNativeBool() ? " : 1" : "";
		return ToStd(Type) + ToStd(Extended) + BitField;
	}

	// The engine's prefix rule: structs F, actor classes A, other classes U.
	std::string CppNameOf(const UStruct* Struct)
	{
		if (Struct->IsA(UClass::StaticClass()))
		{
			// The walk starts at the class itself, so Actor becomes "AActor" as its subclasses get
			// their A. The package is checked too, so a class that is merely called Actor
			// elsewhere does not count.
			for (const UStruct* Parent = Struct; Parent; Parent = Parent->GetSuperStruct())
			{
				if (Parent->GetName() == TEXT("Actor") && Parent->GetOutermost()->GetName() == TEXT("/Script/Engine"))
				{
					return "A" + ToStd(Struct->GetName());
				}
			}
			return "U" + ToStd(Struct->GetName());
		}
		return "F" + ToStd(Struct->GetName());
	}

	// Container is the memory of an object or struct value that holds the property, or null when
	// there is no value to read, as for function parameters. With null, bHasDefault stays false
	// and Default stays empty.
	FCatalogProperty DescribeProperty(const FProperty* Property, const void* Container)
	{
		FCatalogProperty Out;
		Out.Name = ToStd(Property->GetName());
		Out.Type = CppTypeOf(Property);
		Out.Category = ToStd(Property->GetMetaData(TEXT("Category")));
		Out.DisplayName = ToStd(Property->GetDisplayNameText());
		Out.ToolTip = ToStd(Property->GetToolTipText());
		Out.Flags = static_cast<uint64_t>(Property->PropertyFlags);
		if (Container)
		{
			FString Text;
			// The property knows only its offset, so ContainerPtrToValuePtr first turns the
			// container's address into the value's address. No comparison value is passed, so the
			// text is not reduced to differences from another default.
			Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Container), nullptr, nullptr, PPF_None);
			Out.bHasDefault = true;
			Out.Default = ToStd(Text);
		}
		return Out;
	}

	void DescribeOwnProperties(const UStruct* Struct, const void* Defaults, FCatalogType& Out)
	{
		// Inherited properties are excluded; a reader finds them at the parent type named in
		// Super.
		for (TFieldIterator<FProperty> It(Struct, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Out.Properties.push_back(DescribeProperty(*It, Defaults));
		}
	}

	FCatalogType DescribeEnum(const UEnum* Enum)
	{
		FCatalogType Out;
		Out.Kind = ECatalogKind::Enum;
		Out.Name = ToStd(Enum->GetName());
		// CppType may be empty, in which case the registered name serves for both names.
		Out.CppName = ToStd(Enum->CppType.IsEmpty() ? Enum->GetName() : Enum->CppType);
		Out.DisplayName = ToStd(Enum->GetMetaData(TEXT("DisplayName")));
		Out.ToolTip = ToStd(Enum->GetMetaData(TEXT("ToolTip")));
		const int32 Count = Enum->NumEnums();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// The short name has no enum prefix, and the suffix test uses it. Only the last index
			// is tested, so an entry ending in _MAX further up the list is kept.
			const FString ShortName = Enum->GetNameStringByIndex(Index);
			// The hidden _MAX entry is the object system's, not a declared enumerator.
			if (Index == Count - 1 && ShortName.EndsWith(TEXT("_MAX")))
			{
				continue;
			}
			FCatalogEnumerator Enumerator;
			Enumerator.Value = Enum->GetValueByIndex(Index);
			Enumerator.Name = ToStd(ShortName);
			Enumerator.FullName = ToStd(Enum->GetNameByIndex(Index).ToString());
			Enumerator.DisplayName = ToStd(Enum->GetDisplayNameTextByIndex(Index));
			Enumerator.ToolTip = ToStd(Enum->GetMetaData(TEXT("ToolTip"), Index));
			Out.Enumerators.push_back(Enumerator);
		}
		return Out;
	}

	std::string SuperPath(const UStruct* Struct)
	{
		const UStruct* Super = Struct->GetSuperStruct();
		// An empty string marks a type without a parent, and both renderers then leave the parent
		// out.
		return Super ? ToStd(Super->GetPathName()) : std::string();
	}

	// What a struct and a class are described by alike.
	FCatalogType DescribeType(ECatalogKind Kind, const UStruct* Struct)
	{
		FCatalogType Out;
		Out.Kind = Kind;
		Out.Name = ToStd(Struct->GetName());
		Out.CppName = CppNameOf(Struct);
		Out.Super = SuperPath(Struct);
		Out.DisplayName = ToStd(Struct->GetMetaData(TEXT("DisplayName")));
		Out.ToolTip = ToStd(Struct->GetMetaData(TEXT("ToolTip")));
		return Out;
	}

	FCatalogType DescribeStruct(const UScriptStruct* Struct)
	{
		FCatalogType Out = DescribeType(ECatalogKind::Struct, Struct);
		Out.Flags = static_cast<uint32_t>(Struct->StructFlags);
		// A struct's defaults live in a freshly constructed value.
		const FStructOnScope Defaults(Struct);
		DescribeOwnProperties(Struct, Defaults.GetStructMemory(), Out);
		return Out;
	}

	FCatalogFunction DescribeFunction(const UFunction* Function)
	{
		FCatalogFunction Out;
		Out.Name = ToStd(Function->GetName());
		Out.Category = ToStd(Function->GetMetaData(TEXT("Category")));
		Out.DisplayName = ToStd(Function->GetMetaData(TEXT("DisplayName")));
		Out.ToolTip = ToStd(Function->GetMetaData(TEXT("ToolTip")));
		Out.Flags = static_cast<uint32_t>(Function->FunctionFlags);
		Out.bIsCallInEditor = Function->HasMetaData(TEXT("CallInEditor"));
		// A function's local variables are properties as well, so only those marked CPF_Parm
		// become parameters. The return value carries that mark too and lands in the same list;
		// CPF_ReturnParm in its flags tells it apart.
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm))
			{
				Out.Parameters.push_back(DescribeProperty(*It, nullptr));
			}
		}
		return Out;
	}

	// Class is not const because GetDefaultObject may have to create the default object. The
	// property defaults are read from that object, so they include what the constructor and config
	// loading set.
	FCatalogType DescribeClass(UClass* Class)
	{
		FCatalogType Out = DescribeType(ECatalogKind::Class, Class);
		Out.ConfigName = Class->ClassConfigName.IsNone() ? std::string() : ToStd(Class->ClassConfigName.ToString());
		Out.Flags = static_cast<uint32_t>(Class->ClassFlags);
		DescribeOwnProperties(Class, Class->GetDefaultObject(), Out);
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			Out.Functions.push_back(DescribeFunction(*It));
		}
		// Functions are ordered by name to keep listings stable, while properties stay in the
		// order the field iterator gives.
		std::sort(Out.Functions.begin(), Out.Functions.end(),
			[](const FCatalogFunction& A, const FCatalogFunction& B) { return A.Name < B.Name; });
		return Out;
	}

	// Strings in the text listing are quoted as in the JSON, so every entry stays on one line.
	std::string Quote(const std::string& Value)
	{
		std::string Out = "\"";
		FJsonWriter::AppendEscaped(Out, Value);
		return Out + "\"";
	}

	const char* KindName(ECatalogKind Kind)
	{
		switch (Kind)
		{
		case ECatalogKind::Enum: return "enum";
		case ECatalogKind::Struct: return "struct";
		case ECatalogKind::Class: return "class";
		}
		// Reached only for a value outside the enumerators.
		return "";
	}

	// Writes the name, type and default on one line, then a line of details if there are any, then
	// the flags. With an indent of two spaces, an int32 Count with default 0 starts as "  Count:
	// int32 = 0".
	void RenderPropertyText(std::string& Out, const FCatalogProperty& Property, const char* Indent)
	{
		Out += Indent;
		Out += Property.Name + ": " + Property.Type;
		if (Property.bHasDefault)
		{
			Out += " = " + Property.Default;
		}
		Out += '\n';
		std::string Details;
		// Skips empty values and puts two spaces before each detail but the first. If all three
		// are empty, Details stays empty and its line is dropped below.
		auto AddDetail = [&Details](const char* Label, const std::string& Value) {
			if (Value.empty())
			{
				return;
			}
			if (!Details.empty())
			{
				Details += "  ";
			}
			Details += Label;
			Details += ' ';
			Details += Quote(Value);
		};
		AddDetail("category", Property.Category);
		AddDetail("display", Property.DisplayName);
		AddDetail("tooltip", Property.ToolTip);
		if (!Details.empty())
		{
			Out += Indent;
			Out += "    " + Details + '\n';
		}
		Out += Indent;
		Out += "    flags " + JoinFlags(DescribePropertyFlags(Property.Flags)) + '\n';
	}

	void RenderPropertyJson(FJsonWriter& Json, const FCatalogProperty& Property)
	{
		Json.BeginObject();
		Json.Field("name", Property.Name);
		Json.Field("type", Property.Type);
		Json.Field("category", Property.Category);
		Json.Field("displayName", Property.DisplayName);
		Json.Field("toolTip", Property.ToolTip);
		Json.Field("flags", DescribePropertyFlags(Property.Flags));
		// The key is left out when no default was read, so scripts can tell that from a default
		// whose text is empty.
		if (Property.bHasDefault)
		{
			Json.Field("default", Property.Default);
		}
		Json.EndObject();
	}

	// The array is written even for an empty list, so the key is present wherever this is called.
	void RenderPropertiesJson(FJsonWriter& Json, const char* Key, const std::vector<FCatalogProperty>& Properties)
	{
		Json.Key(Key);
		Json.BeginArray();
		for (const FCatalogProperty& Property : Properties)
		{
			RenderPropertyJson(Json, Property);
		}
		Json.EndArray();
	}

} // namespace

std::vector<FCatalogType> BuildTypeCatalog(const char* PackageName)
{
	std::vector<FCatalogType> Enums;
	std::vector<FCatalogType> Structs;
	std::vector<FCatalogType> Classes;

	// An unknown package gives an empty catalog, the same result as a package without reflected
	// types; callers that must tell them apart have to look up the package themselves.
	UPackage* Package = FindPackage(nullptr, UTF8_TO_TCHAR(PackageName));
	if (!Package)
	{
		return {};
	}
	TArray<UObject*> Objects;
	// The false argument limits the search to objects directly inside the package, without those
	// nested in other objects. Objects that are not an enum, struct or class are passed over in
	// the loop.
	GetObjectsWithOuter(Package, Objects, false);
	for (UObject* Object : Objects)
	{
		if (UEnum* Enum = Cast<UEnum>(Object))
		{
			Enums.push_back(DescribeEnum(Enum));
		}
		else if (UScriptStruct* Struct = Cast<UScriptStruct>(Object))
		{
			Structs.push_back(DescribeStruct(Struct));
		}
		else if (UClass* Class = Cast<UClass>(Object))
		{
			Classes.push_back(DescribeClass(Class));
		}
	}

	// The object search promises no useful order, so each group is sorted. The comparison is by
	// character code and case-sensitive: "Beta" comes before "alpha".
	auto ByName = [](const FCatalogType& A, const FCatalogType& B) { return A.Name < B.Name; };
	std::sort(Enums.begin(), Enums.end(), ByName);
	std::sort(Structs.begin(), Structs.end(), ByName);
	std::sort(Classes.begin(), Classes.end(), ByName);

	// Enums go first, then structs, then classes, the same order as the enumerators of
	// ECatalogKind.
	std::vector<FCatalogType> Types = std::move(Enums);
	Types.insert(Types.end(), Structs.begin(), Structs.end());
	Types.insert(Types.end(), Classes.begin(), Classes.end());
	return Types;
}

std::vector<FCatalogType> FilterCatalog(const std::vector<FCatalogType>& Types, const std::string& Name)
{
	std::vector<FCatalogType> Kept;
	for (const FCatalogType& Type : Types)
	{
		// Either name will do: "actor" matches the registered name Actor, and "aactor" matches the
		// C++ name AActor. Without a match the result is empty.
		if (EqualsIgnoreCase(Type.Name, Name) || EqualsIgnoreCase(Type.CppName, Name))
		{
			Kept.push_back(Type);
		}
	}
	return Kept;
}

std::string RenderCatalogText(const char* PackageName, const std::vector<FCatalogType>& Types)
{
	std::string Out;
	size_t Counts[3] = {0, 0, 0};
	for (const FCatalogType& Type : Types)
	{
		// The kind is used as an index, so the order of ECatalogKind must stay Enum, Struct, Class
		// to agree with the labels below; a new kind needs a larger array.
		++Counts[static_cast<int>(Type.Kind)];
	}
	// The counts cover the list passed in, so a filtered catalog reports only the types that were
	// kept.
	Out += std::string(PackageName) + ": " + std::to_string(Counts[0]) + " enums, " + std::to_string(Counts[1])
		+ " structs, " + std::to_string(Counts[2]) + " classes\n";

	for (const FCatalogType& Type : Types)
	{
		Out += '\n';
		Out += std::string(KindName(Type.Kind)) + ' ' + Type.CppName;
		// Structs and classes show both names, since CppNameOf adds a prefix. Enums do so only
		// where CppType differs from the registered name.
		if (Type.CppName != Type.Name)
		{
			Out += " (" + Type.Name + ')';
		}
		if (!Type.Super.empty())
		{
			Out += " : " + Type.Super;
		}
		Out += '\n';
		if (!Type.DisplayName.empty())
		{
			Out += "  display " + Quote(Type.DisplayName) + '\n';
		}
		if (!Type.ToolTip.empty())
		{
			Out += "  tooltip " + Quote(Type.ToolTip) + '\n';
		}
		if (!Type.ConfigName.empty())
		{
			Out += "  config " + Quote(Type.ConfigName) + '\n';
		}
		// Flags holds a class mask or a struct mask depending on Kind, and the same bit has
		// different names in the two tables. Enums have no flags line.
		if (Type.Kind == ECatalogKind::Class)
		{
			Out += "  flags " + JoinFlags(DescribeClassFlags(Type.Flags)) + '\n';
		}
		else if (Type.Kind == ECatalogKind::Struct)
		{
			Out += "  flags " + JoinFlags(DescribeStructFlags(Type.Flags)) + '\n';
		}
		for (const FCatalogEnumerator& Enumerator : Type.Enumerators)
		{
			Out += "  " + std::to_string(Enumerator.Value) + "  " + Enumerator.Name + "  " + Quote(Enumerator.DisplayName);
			if (!Enumerator.ToolTip.empty())
			{
				Out += "  tooltip " + Quote(Enumerator.ToolTip);
			}
			Out += '\n';
		}
		for (const FCatalogProperty& Property : Type.Properties)
		{
			RenderPropertyText(Out, Property, "  ");
		}
		for (const FCatalogFunction& Function : Type.Functions)
		{
			Out += "  function " + Function.Name + '(';
			bool bFirst = true;
			std::string Result;
			for (const FCatalogProperty& Parameter : Function.Parameters)
			{
				// The return value is taken out of the parameter list and shown after the closing
				// bracket, as in "function GetCount(int32 Index) -> int32". It is recognised by
				// its flag, not by name or position, so bFirst rather than an index decides where
				// commas go.
				if (Parameter.Flags & CPF_ReturnParm)
				{
					Result = Parameter.Type;
					continue;
				}
				Out += (bFirst ? "" : ", ") + Parameter.Type + ' ' + Parameter.Name;
				bFirst = false;
			}
			Out += ')';
			if (!Result.empty())
			{
				Out += " -> " + Result;
			}
			Out += '\n';
			Out += "      category " + Quote(Function.Category);
			if (!Function.DisplayName.empty())
			{
				Out += "  display " + Quote(Function.DisplayName);
			}
			if (!Function.ToolTip.empty())
			{
				Out += "  tooltip " + Quote(Function.ToolTip);
			}
			Out += '\n';
			Out += "      flags " + JoinFlags(DescribeFunctionFlags(Function.Flags));
			if (Function.bIsCallInEditor)
			{
				Out += "  (CallInEditor)";
			}
			Out += '\n';
		}
	}
	return Out;
}

std::string RenderCatalogJson(const char* PackageName, const std::vector<FCatalogType>& Types)
{
	FJsonWriter Json;
	Json.BeginObject();
	Json.Field("package", PackageName);
	Json.Key("types");
	Json.BeginArray();
	// Each kind has its own set of keys: enums have enumerators; structs have flags and
	// properties; classes add config and functions. Scripts should check "kind" before reading
	// them.
	for (const FCatalogType& Type : Types)
	{
		Json.BeginObject();
		Json.Field("kind", KindName(Type.Kind));
		Json.Field("name", Type.Name);
		Json.Field("cppName", Type.CppName);
		// A missing "super" key means no parent, while displayName and toolTip are written even
		// when empty.
		if (!Type.Super.empty())
		{
			Json.Field("super", Type.Super);
		}
		Json.Field("displayName", Type.DisplayName);
		Json.Field("toolTip", Type.ToolTip);
		if (Type.Kind == ECatalogKind::Enum)
		{
			Json.Key("enumerators");
			Json.BeginArray();
			for (const FCatalogEnumerator& Enumerator : Type.Enumerators)
			{
				Json.BeginObject();
				Json.Field("value", static_cast<int64_t>(Enumerator.Value));
				Json.Field("name", Enumerator.Name);
				Json.Field("fullName", Enumerator.FullName);
				Json.Field("displayName", Enumerator.DisplayName);
				Json.Field("toolTip", Enumerator.ToolTip);
				Json.EndObject();
			}
			Json.EndArray();
		}
		else
		{
			if (Type.Kind == ECatalogKind::Class)
			{
				Json.Field("config", Type.ConfigName);
				Json.Field("flags", DescribeClassFlags(Type.Flags));
			}
			else
			{
				Json.Field("flags", DescribeStructFlags(Type.Flags));
			}
			RenderPropertiesJson(Json, "properties", Type.Properties);
		}
		if (Type.Kind == ECatalogKind::Class)
		{
			Json.Key("functions");
			Json.BeginArray();
			for (const FCatalogFunction& Function : Type.Functions)
			{
				Json.BeginObject();
				Json.Field("name", Function.Name);
				Json.Field("category", Function.Category);
				Json.Field("displayName", Function.DisplayName);
				Json.Field("toolTip", Function.ToolTip);
				Json.Field("callInEditor", Function.bIsCallInEditor);
				Json.Field("flags", DescribeFunctionFlags(Function.Flags));
				// Unlike in the text listing, the return value stays among the parameters here;
				// its flags identify it.
				RenderPropertiesJson(Json, "parameters", Function.Parameters);
				Json.EndObject();
			}
			Json.EndArray();
		}
		Json.EndObject();
	}
	Json.EndArray();
	Json.EndObject();
	return Json.GetText();
}
