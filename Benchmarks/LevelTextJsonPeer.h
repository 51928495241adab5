// The JSON peer of the level text benchmark: a level's text as plain records (per actor its name,
// class and archetype, each component with its property lines' values), those records written and
// read back with RapidJSON, and a world built from the JSON as our read builds it from the text
// (actors named, deferred and finished; every value set through reflection; references resolved by
// name). What the benchmark measures our write and read against.
#pragma once

#include "Host/LevelText.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LevelTextJsonPeer
{
	// ---- the records ------------------------------------------------------------------------

	enum class EFieldKind : uint8
	{
		Bool,
		Number,
		Text,    // a string: reference, enumerator, name, or a value of no simpler shape
		Numbers, // a struct of numbers, "(X=1.0,Y=2.0,Z=3.0)": an object of numbers
		Names,   // the elements of "Name(0)=", "Name(1)=" ...: an array of names
	};

	// Kind says which value member carries the field: bValue, Number, Text, Members or Items. The
	// kind is not written to JSON, so ReadObject derives it again from the type of the JSON value.
	struct FFieldRecord
	{
		std::string Name;
		EFieldKind Kind = EFieldKind::Text;
		bool bValue = false;
		double Number = 0.0;
		std::string Text;
		std::vector<std::pair<std::string, double>> Members;
		std::vector<std::string> Items;

		// Every value member is compared, whatever Kind is, so a value left behind in a member
		// that Kind does not use makes two records unequal. Members and Items compare in order, so
		// the same elements in another order also count as different.
		bool operator==(const FFieldRecord& Other) const
		{
			return Name == Other.Name && Kind == Other.Kind && bValue == Other.bValue && Number == Other.Number
				&& Text == Other.Text && Members == Other.Members && Items == Other.Items;
		}
	};

	// Serves for actors and components alike. Fields keeps the order of the property lines, and
	// equality depends on that order.
	struct FObjectRecord
	{
		std::string Name;
		std::string Class;
		std::string Archetype;
		std::vector<FFieldRecord> Fields;

		bool operator==(const FObjectRecord& Other) const
		{
			return Name == Other.Name && Class == Other.Class && Archetype == Other.Archetype && Fields == Other.Fields;
		}
	};

	// Components stand in the order in which their names first appear within the actor's block,
	// and the JSON keeps that order.
	struct FActorRecord
	{
		FObjectRecord Actor;
		std::vector<FObjectRecord> Components;

		bool operator==(const FActorRecord& Other) const { return Actor == Other.Actor && Components == Other.Components; }
	};

	// ---- records from the level text (set-up only, never timed) -----------------------------

	inline std::string_view Trim(std::string_view Text)
	{
		// The two ends strip different characters: indentation of spaces or tabs at the front, the
		// '\r' of a CRLF line ending and spaces at the back. A trailing tab stays.
		while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && (Text.back() == '\r' || Text.back() == ' '))
		{
			Text.remove_suffix(1);
		}
		return Text;
	}

	inline std::string Unquote(std::string_view Text)
	{
		// The size test keeps a lone quote character from counting as both the opening and the
		// closing one. One pair is removed, and escape sequences inside it are left as they are.
		if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
		{
			Text = Text.substr(1, Text.size() - 2);
		}
		return std::string(Text);
	}

	// "Key=Value" of a block header ("Begin Actor Class=... Name=... Archetype=...").
	inline std::string HeaderAttribute(std::string_view Line, std::string_view Key)
	{
		// The leading space makes the key match as a whole word: "Name" finds " Name=A_0" but not
		// the end of "ClassName=A_0".
		const std::string Pattern = " " + std::string(Key) + "=";
		const size_t Start = Line.find(Pattern);
		if (Start == std::string_view::npos)
		{
			return std::string();
		}
		std::string_view Value = Line.substr(Start + Pattern.size());
		// The value ends at the next space, so header values must not contain one. For the last
		// attribute find returns npos, and substr then takes the rest of the line.
		return Unquote(Value.substr(0, Value.find(' ')));
	}

	inline bool ParseNumber(std::string_view Text, double& Out)
	{
		// Without this test an empty text would pass as a number, because strtod would stop at the
		// start, which is also the end.
		if (Text.empty())
		{
			return false;
		}
		// strtod needs a terminating null, which a view into the level text does not have.
		const std::string Copy(Text);
		char* End = nullptr;
		Out = std::strtod(Copy.c_str(), &End);
		// The whole text must be consumed: "12.5" is a number, while "12cm" stops at the 'c' and
		// is refused.
		return End == Copy.c_str() + Copy.size();
	}

	// "(X=1.0,Y=2.0,Z=3.0)" as members, when every member is a number.
	inline bool ParseNumberStruct(std::string_view Text, std::vector<std::pair<std::string, double>>& Out)
	{
		if (Text.size() < 2 || Text.front() != '(' || Text.back() != ')')
		{
			return false;
		}
		Text = Text.substr(1, Text.size() - 2);
		while (!Text.empty())
		{
			const size_t Comma = Text.find(',');
			const std::string_view Member = Text.substr(0, Comma);
			const size_t Equals = Member.find('=');
			double Number = 0.0;
			// A nested struct fails here. In "(A=(X=1,Y=2))" the first comma cuts the member to
			// "A=(X=1", whose value "(X=1" is not a number. Members accepted before a failure stay
			// in Out, so the caller has to clear it.
			if (Equals == std::string_view::npos || !ParseNumber(Member.substr(Equals + 1), Number))
			{
				return false;
			}
			Out.emplace_back(std::string(Member.substr(0, Equals)), Number);
			// After the last member there is no comma, and the empty view ends the loop.
			// "X=1.0,Y=2.0" gives (X, 1) and then (Y, 2); "()" succeeds with no members.
			Text = Comma == std::string_view::npos ? std::string_view() : Text.substr(Comma + 1);
		}
		return true;
	}

	// StaticMeshActor'"/Temp/Level.Level:PersistentLevel.StaticMeshActor_0"' -> StaticMeshActor_0.
	inline std::string ReferencedName(std::string_view Text)
	{
		const size_t Quote = Text.find('\'');
		// back() is reached only once a quote has been found, so the text is not empty. The
		// substring drops the class prefix and both apostrophes, and Unquote then removes the
		// double quotes inside them.
		if (Quote != std::string_view::npos && Text.back() == '\'')
		{
			Text = Text.substr(Quote + 1, Text.size() - Quote - 2);
		}
		std::string Path = Unquote(Text);
		const size_t Separator = Path.find_last_of(".:");
		return Separator == std::string::npos ? Path : Path.substr(Separator + 1);
	}

	inline void AddPropertyLine(std::string_view Line, std::vector<FFieldRecord>& Fields)
	{
		// The split is at the first '=', so a struct value such as "(X=1.0,Y=2.0)" stays whole on
		// the right-hand side.
		const size_t Equals = Line.find('=');
		if (Equals == std::string_view::npos)
		{
			return; // a line without a value ("CustomProperties ")
		}
		std::string_view Name = Line.substr(0, Equals);
		const std::string_view Value = Line.substr(Equals + 1);
		const size_t Paren = Name.find('(');
		if (Paren != std::string_view::npos && Name.back() == ')')
		{
			Name = Name.substr(0, Paren);
			// The index in the parentheses is not read: elements are appended in line order. A run
			// of lines with one name fills one field; a different field in between makes the next
			// element start a new one.
			if (Fields.empty() || Fields.back().Name != Name || Fields.back().Kind != EFieldKind::Names)
			{
				FFieldRecord& Field = Fields.emplace_back();
				Field.Name = std::string(Name);
				Field.Kind = EFieldKind::Names;
			}
			Fields.back().Items.push_back(ReferencedName(Value));
			return;
		}
		FFieldRecord& Field = Fields.emplace_back();
		Field.Name = std::string(Name);
		// The shapes are tried from the narrowest to the widest, with Text as the fallback. A
		// quoted "5" remains text, because its quotes are still there when ParseNumber sees it.
		if (Value == "True" || Value == "False")
		{
			Field.Kind = EFieldKind::Bool;
			Field.bValue = Value == "True";
		}
		else if (ParseNumber(Value, Field.Number))
		{
			Field.Kind = EFieldKind::Number;
		}
		else if (ParseNumberStruct(Value, Field.Members))
		{
			Field.Kind = EFieldKind::Numbers;
		}
		else
		{
			// A struct such as "(X=1.0,Tag=Foo)" has already added X before it failed. A text
			// field must not keep that member, or it would differ from the same field read back
			// from JSON.
			Field.Members.clear();
			Field.Kind = EFieldKind::Text;
			Field.Text = Unquote(Value);
		}
	}

	inline FObjectRecord* FindComponent(FActorRecord& Actor, std::string_view Name)
	{
		// The returned pointer refers into Actor.Components and is valid until that vector grows.
		for (FObjectRecord& Component : Actor.Components)
		{
			if (Component.Name == Name)
			{
				return &Component;
			}
		}
		return nullptr;
	}

	// A line-by-line state machine in which Values says who owns the next property line. Values
	// points into vectors that may reallocate, so each branch that adds an element sets it again
	// straight afterwards.
	inline std::vector<FActorRecord> RecordsOfLevelText(std::string_view Text)
	{
		std::vector<FActorRecord> Actors;
		FObjectRecord* Values = nullptr; // the object whose property lines come next
		while (!Text.empty())
		{
			const size_t LineEnd = Text.find('\n');
			const std::string_view Line = Trim(Text.substr(0, LineEnd));
			Text = LineEnd == std::string_view::npos ? std::string_view() : Text.substr(LineEnd + 1);

			if (Line.rfind("Begin Actor ", 0) == 0)
			{
				FActorRecord& Actor = Actors.emplace_back();
				Actor.Actor = { HeaderAttribute(Line, "Name"), HeaderAttribute(Line, "Class"), HeaderAttribute(Line, "Archetype"), {} };
				Values = &Actor.Actor;
			}
			else if (Line.rfind("Begin Object ", 0) == 0 && !Actors.empty())
			{
				// An object block may occur more than once under one name, for instance once to
				// declare the component and once to give its values. Later blocks add fields to
				// the existing record, and their class and archetype are ignored.
				const std::string Name = HeaderAttribute(Line, "Name");
				FObjectRecord* Component = FindComponent(Actors.back(), Name);
				if (!Component)
				{
					Component = &Actors.back().Components.emplace_back();
					*Component = { Name, HeaderAttribute(Line, "Class"), HeaderAttribute(Line, "Archetype"), {} };
				}
				Values = Component;
			}
			else if (Line == "End Object" && !Actors.empty())
			{
				// The end of an object returns to the actor and not to an enclosing object, so
				// property lines after a nested block would go to the actor.
				Values = &Actors.back().Actor;
			}
			else if (Line == "End Actor")
			{
				// With no owner, lines between actors match no branch and are skipped.
				Values = nullptr;
			}
			else if (Values && !Line.empty())
			{
				AddPropertyLine(Line, Values->Fields);
			}
		}
		return Actors;
	}

	// ---- JSON writing and reading ------------------------------------------------------------

	using FJsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

	inline void WriteString(FJsonWriter& Writer, const std::string& Text)
	{
		Writer.String(Text.data(), rapidjson::SizeType(Text.size()));
	}

	// Writes members into an object that the caller has opened and will close. That lets WriteJson
	// put "components" beside the actor's own members in the same JSON object.
	inline void WriteObject(FJsonWriter& Writer, const FObjectRecord& Object)
	{
		Writer.Key("name");
		WriteString(Writer, Object.Name);
		Writer.Key("class");
		WriteString(Writer, Object.Class);
		Writer.Key("archetype");
		WriteString(Writer, Object.Archetype);
		Writer.Key("properties");
		Writer.StartObject();
		for (const FFieldRecord& Field : Object.Fields)
		{
			Writer.Key(Field.Name.data(), rapidjson::SizeType(Field.Name.size()));
			switch (Field.Kind)
			{
			case EFieldKind::Bool:
				Writer.Bool(Field.bValue);
				break;
			case EFieldKind::Number:
				// Double writes a whole number with a fraction, 3 as 3.0, so readers have to fetch
				// numbers as doubles and not as integers.
				Writer.Double(Field.Number);
				break;
			case EFieldKind::Text:
				WriteString(Writer, Field.Text);
				break;
			case EFieldKind::Numbers:
				Writer.StartObject();
				for (const std::pair<std::string, double>& Member : Field.Members)
				{
					Writer.Key(Member.first.data(), rapidjson::SizeType(Member.first.size()));
					Writer.Double(Member.second);
				}
				Writer.EndObject();
				break;
			case EFieldKind::Names:
				Writer.StartArray();
				for (const std::string& Item : Field.Items)
				{
					WriteString(Writer, Item);
				}
				Writer.EndArray();
				break;
			}
		}
		Writer.EndObject();
	}

	// Output is appended to Buffer, so the caller passes an empty one to get a single valid
	// document.
	inline void WriteJson(const std::vector<FActorRecord>& Actors, rapidjson::StringBuffer& Buffer)
	{
		FJsonWriter Writer(Buffer);
		Writer.StartObject();
		Writer.Key("actors");
		Writer.StartArray();
		for (const FActorRecord& Actor : Actors)
		{
			Writer.StartObject();
			WriteObject(Writer, Actor.Actor);
			Writer.Key("components");
			Writer.StartArray();
			for (const FObjectRecord& Component : Actor.Components)
			{
				Writer.StartObject();
				WriteObject(Writer, Component);
				Writer.EndObject();
			}
			Writer.EndArray();
			Writer.EndObject();
		}
		Writer.EndArray();
		Writer.EndObject();
	}

	inline std::string CopyString(const rapidjson::Value& Value)
	{
		// The stored length is used, so a string with an embedded null character is copied whole.
		// The copy does not depend on the document's lifetime.
		return std::string(Value.GetString(), Value.GetStringLength());
	}

	inline void ReadObject(const rapidjson::Value& Json, FObjectRecord& Object)
	{
		// The members are taken as present, as WriteObject writes them: RapidJSON's operator[]
		// asserts on a missing name instead of reporting an error.
		Object.Name = CopyString(Json["name"]);
		Object.Class = CopyString(Json["class"]);
		Object.Archetype = CopyString(Json["archetype"]);
		const rapidjson::Value& Properties = Json["properties"];
		Object.Fields.reserve(Properties.MemberCount());
		for (const auto& Member : Properties.GetObject())
		{
			FFieldRecord& Field = Object.Fields.emplace_back();
			Field.Name = CopyString(Member.name);
			const rapidjson::Value& Value = Member.value;
			// Each JSON type stands for exactly one field kind, which is how the kind survives
			// without being stored.
			if (Value.IsBool())
			{
				Field.Kind = EFieldKind::Bool;
				Field.bValue = Value.GetBool();
			}
			else if (Value.IsNumber())
			{
				Field.Kind = EFieldKind::Number;
				Field.Number = Value.GetDouble();
			}
			else if (Value.IsString())
			{
				Field.Kind = EFieldKind::Text;
				Field.Text = CopyString(Value);
			}
			else if (Value.IsObject())
			{
				Field.Kind = EFieldKind::Numbers;
				Field.Members.reserve(Value.MemberCount());
				for (const auto& Number : Value.GetObject())
				{
					Field.Members.emplace_back(CopyString(Number.name), Number.value.GetDouble());
				}
			}
			else if (Value.IsArray())
			{
				Field.Kind = EFieldKind::Names;
				Field.Items.reserve(Value.Size());
				for (const rapidjson::Value& Item : Value.GetArray())
				{
					Field.Items.push_back(CopyString(Item));
				}
			}
		}
	}

	// Document is the caller's, so that freeing it stays out of the measured read, as freeing the
	// world does on our side.
	inline bool ReadJson(const char* Json, rapidjson::Document& Document, std::vector<FActorRecord>& Actors)
	{
		Document.Parse(Json);
		// False means a syntax error. The shape of the document is not checked, so the input must
		// have the layout that WriteJson produces.
		if (Document.HasParseError())
		{
			return false;
		}
		const rapidjson::Value& JsonActors = Document["actors"];
		Actors.reserve(JsonActors.Size());
		for (const rapidjson::Value& JsonActor : JsonActors.GetArray())
		{
			// Records are appended, so a vector that already holds some keeps them in front.
			FActorRecord& Actor = Actors.emplace_back();
			ReadObject(JsonActor, Actor.Actor);
			const rapidjson::Value& Components = JsonActor["components"];
			Actor.Components.reserve(Components.Size());
			for (const rapidjson::Value& JsonComponent : Components.GetArray())
			{
				ReadObject(JsonComponent, Actor.Components.emplace_back());
			}
		}
		return true;
	}

	// ---- the world-building peer -------------------------------------------------------------

	inline FString ToFString(const rapidjson::Value& Value)
	{
		return FString(int32(Value.GetStringLength()), Value.GetString());
	}

	inline FName ToName(const rapidjson::Value& Value)
	{
		return FName(int32(Value.GetStringLength()), Value.GetString());
	}

	// Builds in three passes: spawn every actor, set the values, finish the actors. A property may
	// refer to an actor that comes later in the JSON, so all of them must exist before the first
	// value is set. A builder can be used again: its class cache carries over, while the name map
	// is refilled for each build.
	class FJsonWorldBuilder
	{
	public:
		// Parses Json into Document and builds its world; null when anything has no place in it.
		TUniquePtr<FLevelDocument> Build(const char* Json, rapidjson::Document& Document)
		{
			Document.Parse(Json);
			if (Document.HasParseError())
			{
				return nullptr;
			}
			// The level is owned here until it is returned, so each early return of null also
			// destroys the partly built world.
			TUniquePtr<FLevelDocument> Level = FLevelDocument::CreateEmpty(FName(TEXT("JsonWorld")));
			UWorld* World = Level->GetWorld();
			const rapidjson::Value& JsonActors = Document["actors"];
			std::vector<AActor*> Actors;
			Actors.reserve(JsonActors.Size());
			// The entries of an earlier build point to actors of another world and must not be
			// found by this one.
			ActorsByName.Reset();
			ActorsByName.Reserve(int32(JsonActors.Size()));
			for (const rapidjson::Value& JsonActor : JsonActors.GetArray())
			{
				UClass* Class = FindClass(JsonActor["class"]);
				if (!Class)
				{
					return nullptr;
				}
				FActorSpawnParameters Parameters;
				Parameters.Name = ToName(JsonActor["name"]);
				// Construction is held back so that the values are in place before FinishSpawning
				// runs.
				Parameters.bDeferConstruction = true;
				Parameters.bNoFail = true;
				// Every actor is spawned at the identity transform, so they overlap until their
				// values are set; a collision check must not refuse or move them.
				Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
				AActor* Actor = World->SpawnActor(Class, &FTransform::Identity, Parameters);
				if (!Actor)
				{
					return nullptr;
				}
				Actors.push_back(Actor);
				ActorsByName.Add(Actor->GetFName(), Actor);
			}
			size_t Index = 0;
			for (const rapidjson::Value& JsonActor : JsonActors.GetArray())
			{
				// The first pass either pushes one actor per JSON entry or leaves the function, so
				// the index matches the array's order.
				AActor* Actor = Actors[Index++];
				if (!SetValues(Actor, Actor, JsonActor["properties"]))
				{
					return nullptr;
				}
				for (const rapidjson::Value& JsonComponent : JsonActor["components"].GetArray())
				{
					// Components are looked up inside the actor, not created. One that does not
					// exist after the deferred spawn makes the whole build fail.
					UObject* Component = StaticFindObjectFast(nullptr, Actor, ToName(JsonComponent["name"]));
					if (!Component || !SetValues(Component, Actor, JsonComponent["properties"]))
					{
						return nullptr;
					}
				}
			}
			for (AActor* Actor : Actors)
			{
				Actor->FinishSpawning(FTransform::Identity, true);
			}
			return Level;
		}

	private:
		UClass* FindClass(const rapidjson::Value& Path)
		{
			const std::string_view Key(Path.GetString(), Path.GetStringLength());
			// A linear scan whose cost grows with the number of distinct classes, not of actors. A
			// repeated class is found without building an FString.
			for (const auto& [Known, Class] : Classes)
			{
				if (Known == Key)
				{
					return Class;
				}
			}
			UClass* Class = FindObject<UClass>(ANY_PACKAGE, *ToFString(Path));
			// A failed lookup is stored too, as null, so this builder does not search for that
			// path again.
			Classes.emplace_back(std::string(Key), Class);
			return Class;
		}

		// Class'Path' or a bare name: a component of Actor, an actor of the level, or an object by path.
		UObject* Resolve(const char* Text, size_t Length, AActor* Actor)
		{
			if (Length == 4 && std::memcmp(Text, "None", 4) == 0)
			{
				return nullptr;
			}
			const char* Quote = static_cast<const char*>(std::memchr(Text, '\'', Length));
			if (Quote && Text[Length - 1] == '\'')
			{
				// Length is computed before Text moves, since it needs the old start. For
				// Mesh'/A.B', 10 characters with the quote at index 4, it gives 10 - 1 - 5 = 4,
				// the length of "/A.B".
				Length = size_t(Text + Length - 1 - (Quote + 1));
				Text = Quote + 1;
			}
			if (Length >= 2 && Text[0] == '"' && Text[Length - 1] == '"')
			{
				++Text;
				Length -= 2;
			}
			const bool bBareName = std::memchr(Text, '.', Length) == nullptr && std::memchr(Text, ':', Length) == nullptr
				&& std::memchr(Text, '/', Length) == nullptr;
			if (bBareName)
			{
				const FName Name(int32(Length), Text);
				// The actor's own objects come first, so a component hides an actor of the level
				// that has the same name.
				if (UObject* Component = StaticFindObjectFast(nullptr, Actor, Name))
				{
					return Component;
				}
				AActor* const* Found = ActorsByName.Find(Name);
				return Found ? *Found : nullptr;
			}
			return StaticFindObject(UObject::StaticClass(), nullptr, *FString(int32(Length), Text));
		}

		// The JSON type picks the branch, and the property's type must then fit it. Address is the
		// value itself, not the object that contains it. False goes up through SetValues and makes
		// Build return null.
		bool SetValue(FProperty* Property, void* Address, const rapidjson::Value& Value, UObject* Object, AActor* Actor)
		{
			if (Value.IsBool())
			{
				FBoolProperty* Bool = CastField<FBoolProperty>(Property);
				if (!Bool)
				{
					return false;
				}
				// A bool property may be one bit of a bitfield, so it is set through the property
				// and not by writing a bool to Address.
				Bool->SetPropertyValue(Address, Value.GetBool());
				return true;
			}
			if (Value.IsNumber())
			{
				FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
				// An enum property is not itself numeric; its number is stored through the
				// underlying property.
				if (FEnumProperty* Enum = CastField<FEnumProperty>(Property))
				{
					Numeric = Enum->GetUnderlyingProperty();
				}
				if (!Numeric)
				{
					return false;
				}
				if (Numeric->IsFloatingPoint())
				{
					Numeric->SetFloatingPointPropertyValue(Address, Value.GetDouble());
				}
				else
				{
					// The JSON holds 3 as 3.0, which RapidJSON does not class as an integer, so
					// the value is read as a double and truncated.
					Numeric->SetIntPropertyValue(Address, int64(Value.GetDouble()));
				}
				return true;
			}
			if (Value.IsString())
			{
				if (FObjectPropertyBase* Reference = CastField<FObjectPropertyBase>(Property))
				{
					// A reference that resolves to nothing is stored as null and still counts as
					// set, so it does not fail the build.
					Reference->SetObjectPropertyValue(Address, Resolve(Value.GetString(), Value.GetStringLength(), Actor));
					return true;
				}
				// Enumerators come in two property forms, an enum property or a byte with an enum
				// attached. A byte without one leaves Enum null and falls through to the text
				// import below.
				UEnum* Enum = nullptr;
				FNumericProperty* Underlying = nullptr;
				if (FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
				{
					Enum = EnumProperty->GetEnum();
					Underlying = EnumProperty->GetUnderlyingProperty();
				}
				else if (FByteProperty* Byte = CastField<FByteProperty>(Property))
				{
					Enum = Byte->Enum;
					Underlying = Byte;
				}
				if (Enum && Underlying)
				{
					const int64 Number = Enum->GetValueByNameString(ToFString(Value));
					if (Number == INDEX_NONE)
					{
						return false;
					}
					Underlying->SetIntPropertyValue(Address, Number);
					return true;
				}
				if (CastField<FNameProperty>(Property))
				{
					*static_cast<FName*>(Address) = ToName(Value);
					return true;
				}
				if (CastField<FStrProperty>(Property))
				{
					*static_cast<FString*>(Address) = ToFString(Value);
					return true;
				}
				// A value of no simpler shape: the property reads its own text.
				return Property->ImportText(*ToFString(Value), Address, 0, Object) != nullptr;
			}
			if (Value.IsObject())
			{
				FStructProperty* Struct = CastField<FStructProperty>(Property);
				if (!Struct)
				{
					return false;
				}
				// Members that the JSON does not name keep the value they already have in the
				// struct.
				for (const auto& Member : Value.GetObject())
				{
					FNumericProperty* Numeric = FindFProperty<FNumericProperty>(Struct->Struct, ToName(Member.name));
					if (!Numeric || !Member.value.IsNumber())
					{
						return false;
					}
					// Address is the start of the struct here, so the member's offset is applied
					// to it and not to the owning object.
					Numeric->SetFloatingPointPropertyValue(Numeric->ContainerPtrToValuePtr<void>(Address), Member.value.GetDouble());
				}
				return true;
			}
			if (Value.IsArray())
			{
				FArrayProperty* Array = CastField<FArrayProperty>(Property);
				FObjectPropertyBase* Inner = Array ? CastField<FObjectPropertyBase>(Array->Inner) : nullptr;
				if (!Inner)
				{
					return false;
				}
				FScriptArrayHelper Helper(Array, Address);
				// The array takes the JSON's length, zero included, before any element address is
				// fetched, because resizing may move the elements.
				Helper.Resize(int32(Value.Size()));
				int32 Element = 0;
				for (const rapidjson::Value& Item : Value.GetArray())
				{
					Inner->SetObjectPropertyValue(Helper.GetRawPtr(Element++), Resolve(Item.GetString(), Item.GetStringLength(), Actor));
				}
				return true;
			}
			return false;
		}

		// Object owns the properties, and Actor is the scope in which bare names are resolved; for
		// the actor's own values they are the same. The first unknown or unsuitable property stops
		// the loop, with the earlier ones already written.
		bool SetValues(UObject* Object, AActor* Actor, const rapidjson::Value& Properties)
		{
			UClass* Class = Object->GetClass();
			for (const auto& Member : Properties.GetObject())
			{
				FProperty* Property = FindFProperty<FProperty>(Class, ToName(Member.name));
				if (!Property || !SetValue(Property, Property->ContainerPtrToValuePtr<void>(Object), Member.value, Object, Actor))
				{
					return false;
				}
			}
			return true;
		}

		std::vector<std::pair<std::string, UClass*>> Classes;
		// Filled during the spawn pass and read by Resolve. The pointers do not own the actors, so
		// they must not be used after the level of that build is gone.
		TMap<FName, AActor*> ActorsByName;
	};
} // namespace LevelTextJsonPeer
