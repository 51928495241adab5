#include "LevelTextFormat.h"

#include "LevelKeptText.h"
#include "LevelStructText.h"

#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

#include <unordered_map>
#include <unordered_set>

namespace LevelTextFormat
{
	namespace
	{
		using FPortableProperty = FFormatCache::FPortableProperty;

		// A text of known length, without measuring it again.
		template <int32 N>
		void AppendLiteral(FString& Out, const TCHAR (&Text)[N])
		{
			Out.AppendChars(Text, N - 1);
		}

		const UObject* ExportScope(const UObject* Object)
		{
			for (const UObject* Outer = Object; Outer; Outer = Outer->GetOuter())
			{
				if (Outer->IsA(ULevel::StaticClass()))
				{
					return Outer;
				}
			}
			return nullptr;
		}

		// What every value of one object is exported with.
		struct FExportContext
		{
			UObject* Object = nullptr;
			UObject* Scope = nullptr;
			int32 PortFlags = 0;

			explicit FExportContext(const UObject* InObject)
				: Object(const_cast<UObject*>(InObject))
				, Scope(const_cast<UObject*>(ExportScope(InObject)))
				, PortFlags(GetPortFlags())
			{
			}
		};

		void ExportItem(const FProperty* Property, const void* Value, const void* Default, const FExportContext& Context, FString& Out)
		{
			Property->ExportTextItem(Out, Value, Default, Context.Object, Context.PortFlags, Context.Scope);
		}

		void ExportItem(const FProperty* Property, const void* Value, const void* Default, const UObject* Object, FString& Out)
		{
			ExportItem(Property, Value, Default, FExportContext(Object), Out);
		}

		// "(Index)" into Text; its length.
		int32 FormatIndex(int32 Index, TCHAR (&Text)[18])
		{
			TCHAR Digits[16];
			int32 Count = 0;
			uint32 Value = uint32(Index);
			do
			{
				Digits[Count++] = TCHAR(TEXT('0') + Value % 10);
				Value /= 10;
			} while (Value != 0);
			int32 Len = 0;
			Text[Len++] = TEXT('(');
			while (Count > 0)
			{
				Text[Len++] = Digits[--Count];
			}
			Text[Len++] = TEXT(')');
			return Len;
		}

		void AppendIndex(int32 Index, FString& Out)
		{
			TCHAR Text[18];
			Out.AppendChars(Text, FormatIndex(Index, Text));
		}

		// Name=Value or Name(Index)=Value.
		void AppendLineStart(const FPortableProperty& Entry, int32 Index, FString& Out)
		{
			if (Index == INDEX_NONE)
			{
				Out += Entry.LineStart;
				return;
			}
			Out += Entry.Name;
			AppendIndex(Index, Out);
			Out.AppendChar(TEXT('='));
		}

		// Where property lines go: a list of lines, or straight into the text being written.
		class FLineListSink final
		{
		public:
			explicit FLineListSink(TArray<FPropertyLine>& InLines)
				: Lines(InLines)
			{
			}
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				FPropertyLine& Line = Lines.AddDefaulted_GetRef();
				Line.Property = Entry.Property;
				Line.Index = Index;
				AppendLineStart(Entry, Index, Line.Text);
				return Line.Text;
			}
			void EndLine() {}
			bool IsDone() const { return false; }

		private:
			TArray<FPropertyLine>& Lines;
		};

		// Compares each line with the next of lines as read instead of keeping it: the line start
		// in place, the value once exported. Done at the first line that differs.
		class FLineMatchSink final
		{
		public:
			FLineMatchSink(const TArray<FLineText>& InLines, FString& InValue)
				: Lines(InLines)
				, Value(InValue)
			{
			}
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				Value.Reset();
				if (bDiffers || NextLine >= Lines.Num())
				{
					bDiffers = true;
					return Value;
				}
				const FLineText& Line = Lines[NextLine];
				Rest = Line.Text;
				RestLen = Line.Len;
				if (Index == INDEX_NONE)
				{
					bDiffers = !Skip(*Entry.LineStart, Entry.LineStart.Len());
				}
				else
				{
					TCHAR Text[18];
					const int32 Len = FormatIndex(Index, Text);
					bDiffers = !Skip(*Entry.Name, Entry.Name.Len()) || !Skip(Text, Len) || !Skip(TEXT("="), 1);
				}
				return Value;
			}
			void EndLine()
			{
				bDiffers = bDiffers || Value.Len() != RestLen || (RestLen > 0 && FMemory::Memcmp(*Value, Rest, SIZE_T(RestLen)) != 0);
				++NextLine;
			}
			bool IsDone() const { return bDiffers; }
			bool Matched() const { return !bDiffers && NextLine == Lines.Num(); }

		private:
			bool Skip(const TCHAR* Text, int32 Len)
			{
				if (RestLen < Len || (Len > 0 && FMemory::Memcmp(Rest, Text, SIZE_T(Len)) != 0))
				{
					return false;
				}
				Rest += Len;
				RestLen -= Len;
				return true;
			}

			const TArray<FLineText>& Lines;
			FString& Value;
			int32 NextLine = 0;
			const TCHAR* Rest = nullptr;
			int32 RestLen = 0;
			bool bDiffers = false;
		};

		class FTextSink final
		{
		public:
			FTextSink(FString& InOut, const FString& InIndent, const FString& InLineEnd)
				: Out(InOut)
				, IndentText(InIndent)
				, LineEnd(InLineEnd)
			{
			}
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				Out += IndentText;
				AppendLineStart(Entry, Index, Out);
				return Out;
			}
			void EndLine() { Out += LineEnd; }
			bool IsDone() const { return false; }

		private:
			FString& Out;
			const FString& IndentText;
			const FString& LineEnd;
		};

		// A component of the object itself goes by its bare name, as the editor writes it.
		bool AppendOwnSubobjectName(const FObjectPropertyBase* ObjectProperty, const void* Value, const UObject* Object, FString& Out)
		{
			if (!ObjectProperty)
			{
				return false;
			}
			const UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Value);
			if (!Referenced || Referenced->GetOuter() != Object || !Referenced->HasAnyFlags(RF_DefaultSubObject))
			{
				return false;
			}
			Referenced->GetFName().AppendString(Out);
			return true;
		}

		// An object reference as ExportTextItem writes it, from the cache when it refers to the object
		// the last one did. Only references written relative to the level, and not to the writing
		// object's own subobject (which go by the subobject's name), read the same from every object.
		void ExportObjectReference(const FPortableProperty& Entry, const void* Value, const void* Default, const FExportContext& Context,
			FFormatCache& Cache, FString& Out)
		{
			const UObject* Referenced = Entry.Object->GetObjectPropertyValue(Value);
			if (!Referenced || !Context.Scope || (Referenced->GetOuter() == Context.Object && Referenced->HasAnyFlags(RF_DefaultSubObject)))
			{
				ExportItem(Entry.Property, Value, Default, Context, Out);
				return;
			}
			FFormatCache::FReferenceText& Last = Cache.LastReference;
			if (Last.Object != Referenced || Last.Scope != Context.Scope)
			{
				const int32 Start = Out.Len();
				ExportItem(Entry.Property, Value, Default, Context, Out);
				Last.Object = Referenced;
				Last.Scope = Context.Scope;
				Last.Text.Reset();
				Last.Text.AppendChars(*Out + Start, Out.Len() - Start);
				return;
			}
			Out += Last.Text;
		}

		template <typename TSink>
		void AddLine(const FPortableProperty& Entry, int32 Index, const void* Value, const void* Default, const FExportContext& Context,
			bool bAllowBareSubobject, FFormatCache& Cache, TSink& Sink)
		{
			FString& Text = Sink.BeginLine(Entry, Index);
			if (!Entry.Object)
			{
				ExportItem(Entry.Property, Value, Default, Context, Text);
			}
			else if (!bAllowBareSubobject || !AppendOwnSubobjectName(Entry.Object, Value, Context.Object, Text))
			{
				ExportObjectReference(Entry, Value, Default, Context, Cache, Text);
			}
			Sink.EndLine();
		}

		// A dynamic array: the elements that differ from the default array and every element past its
		// end (so the length comes back); "Name=" first when the array must be emptied (it is empty,
		// or shorter than the default), then every element.
		template <typename TSink>
		void AddArrayLines(const FPortableProperty& Entry, const void* Value, const void* Default, const FExportContext& Context,
			TSink& Sink)
		{
			const FArrayProperty* Property = Entry.Array;
			if (Property->Identical(Value, Default, Context.PortFlags))
			{
				return;
			}
			FScriptArrayHelper Array(Property, Value);
			FScriptArrayHelper DefaultArray(Property, Default);
			const bool bClears = Array.Num() < DefaultArray.Num();
			if (bClears)
			{
				Sink.BeginLine(Entry, INDEX_NONE);
				Sink.EndLine();
			}
			const FProperty* Inner = Property->Inner;
			for (int32 Index = 0; Index < Array.Num() && !Sink.IsDone(); ++Index)
			{
				const void* Element = Array.GetRawPtr(Index);
				// Elements past the default's end are all written, so every entry (a None left by a
				// deleted actor too) is in the file.
				const bool bHasDefault = !bClears && Index < DefaultArray.Num();
				const void* ElementDefault = bHasDefault ? DefaultArray.GetRawPtr(Index) : nullptr;
				if (!bHasDefault || !Inner->Identical(Element, ElementDefault, Context.PortFlags))
				{
					FString& Text = Sink.BeginLine(Entry, Index);
					ExportItem(Inner, Element, ElementDefault, Context, Text);
					Sink.EndLine();
				}
			}
		}

		// Every line of Object that differs from its archetype, in property order, into Sink.
		template <typename TSink>
		void ExportLines(const UObject* Object, FFormatCache& Cache, TSink& Sink)
		{
			const UObject* Archetype = Cache.GetArchetype(Object);
			const bool bArchetypeMatches = Archetype && Object->GetClass()->IsChildOf(Archetype->GetClass());
			const FExportContext Context(Object);
			for (const FPortableProperty& Entry : Cache.GetPortableProperties(Object->GetClass()))
			{
				if (Sink.IsDone())
				{
					return;
				}
				const FProperty* Property = Entry.Property;
				const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
				const void* Default = bArchetypeMatches ? Property->ContainerPtrToValuePtr<void>(Archetype) : nullptr;
				if (Entry.Array)
				{
					if (Default)
					{
						AddArrayLines(Entry, Value, Default, Context, Sink);
					}
					continue;
				}
				const int32 ArrayDim = Property->ArrayDim;
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					const void* Element = static_cast<const uint8*>(Value) + Index * Property->ElementSize;
					const void* ElementDefault = Default ? static_cast<const uint8*>(Default) + Index * Property->ElementSize : nullptr;
					if (!Property->Identical(Element, ElementDefault, Context.PortFlags))
					{
						AddLine(Entry, ArrayDim > 1 ? Index : INDEX_NONE, Element, ElementDefault, Context, ArrayDim == 1, Cache, Sink);
					}
				}
			}
		}

		void AppendLine(FString& Out, const FString& Line, const FString& LineEnd)
		{
			Out += Line;
			Out += LineEnd;
		}

		void AppendLine(FString& Out, ELevelDepth Depth, const FString& Line, const FString& LineEnd)
		{
			Out += Indent(Depth);
			AppendLine(Out, Line, LineEnd);
		}

		template <int32 N>
		void AppendLine(FString& Out, ELevelDepth Depth, const TCHAR (&Line)[N], const FString& LineEnd)
		{
			Out += Indent(Depth);
			AppendLiteral(Out, Line);
			Out += LineEnd;
		}

		// A kept line may hold a nested block joined with '\n'.
		void AppendRaw(FString& Out, const FString& Raw, const FString& LineEnd)
		{
			int32 Start = 0;
			for (int32 Index = 0; Index <= Raw.Len(); ++Index)
			{
				if (Index == Raw.Len() || Raw[Index] == TEXT('\n'))
				{
					Out.AppendChars(*Raw + Start, Index - Start);
					Out += LineEnd;
					Start = Index + 1;
				}
			}
		}

		// The first line of a block: as read (its own indent included) while the object's header is
		// what it was right after loading, else by the rules.
		template <typename FAppendHeader>
		void AppendHeaderLine(FString& Out, const FKeptObject* Kept, ELevelDepth Depth, FAppendHeader&& AppendHeader, const FString& LineEnd)
		{
			if (Kept && !Kept->HeaderRaw.IsEmpty())
			{
				FString Header;
				AppendHeader(Header);
				if (Kept->HeaderAtLoad == Header)
				{
					Out += Kept->HeaderRaw;
				}
				else
				{
					Out += Indent(Depth);
					Out += Header;
				}
			}
			else
			{
				Out += Indent(Depth);
				AppendHeader(Out);
			}
			Out += LineEnd;
		}

		// Lines kept as read carry their own indent.
		void AppendObjectLines(const UObject* Object, const FLevelKeptText& Kept, ELevelDepth Depth, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			const FKeptObject* KeptObject = Kept.FindObject(Object);
			if (!KeptObject || KeptObject->Lines.Num() == 0)
			{
				FTextSink Sink(Out, Indent(Depth), LineEnd);
				ExportLines(Object, Cache, Sink);
				return;
			}
			TArray<FObjectLine> Lines;
			WriteObjectLines(Object, KeptObject, Cache, Lines);
			for (const FObjectLine& Line : Lines)
			{
				if (Line.bAsRead)
				{
					AppendRaw(Out, Line.Text, LineEnd);
				}
				else
				{
					AppendLine(Out, Depth, Line.Text, LineEnd);
				}
			}
		}

		void WriteComponentDeclaration(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			AppendHeaderLine(
				Out, Kept.FindObject(Component), ELevelDepth::ActorContent, [&](FString& Header) { AppendComponentDeclarationHeader(Component, Cache, Header); },
				LineEnd);
			AppendLine(Out, ELevelDepth::ActorContent, TEXT("End Object"), LineEnd);
		}

		void AppendComponentValuesHeader(const UObject* Component, FString& Out)
		{
			AppendLiteral(Out, TEXT("Begin Object Name=\""));
			Component->GetFName().AppendString(Out);
			Out.AppendChar(TEXT('"'));
		}

		void WriteComponentValues(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			Out += Indent(ELevelDepth::ActorContent);
			AppendComponentValuesHeader(Component, Out);
			Out += LineEnd;
			AppendObjectLines(Component, Kept, ELevelDepth::ComponentContent, LineEnd, Cache, Out);
			AppendLine(Out, ELevelDepth::ActorContent, TEXT("End Object"), LineEnd);
		}

	} // namespace

	const TArray<FPortableProperty>& FFormatCache::GetPortableProperties(const UClass* Class)
	{
		if (Class == LastPropertiesClass)
		{
			return *LastProperties;
		}
		LastPropertiesClass = Class;
		auto Found = Properties.find(Class);
		if (Found != Properties.end())
		{
			LastProperties = &Found->second;
			return Found->second;
		}
		TArray<FPortableProperty>& List = Properties[Class];
		LastProperties = &List;
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			const FProperty* Property = *It;
			if (!Property->ShouldPort(GetPortFlags()))
			{
				continue;
			}
			FPortableProperty& Entry = List.AddDefaulted_GetRef();
			Entry.Property = Property;
			Entry.Array = CastField<FArrayProperty>(Property);
			Entry.Object = CastField<FObjectPropertyBase>(Property);
			Property->GetFName().AppendString(Entry.Name);
			Entry.LineStart = Entry.Name;
			Entry.LineStart.AppendChar(TEXT('='));
		}
		return List;
	}

	FFormatCache::FHeaderParts& FFormatCache::FHeaderPartsByKind::FindOrAdd(const FClassAndArchetype& Key, bool& bOutIsNew)
	{
		bOutIsNew = false;
		if (Last && LastKey == Key)
		{
			return *Last;
		}
		LastKey = Key;
		auto Found = Parts.find(Key);
		if (Found == Parts.end())
		{
			Found = Parts.emplace(Key, FHeaderParts()).first;
			bOutIsNew = true;
		}
		Last = &Found->second;
		return Found->second;
	}

	// Begin Actor Class=<class path> Name=<name> Archetype=<class path>'<archetype path>'
	const FFormatCache::FHeaderParts& FFormatCache::GetActorHeaderParts(const AActor* Actor)
	{
		const UClass* Class = Actor->GetClass();
		const UObject* Archetype = GetArchetype(Actor);
		bool bIsNew = false;
		FHeaderParts& Parts = ActorHeaders.FindOrAdd({Class, Archetype}, bIsNew);
		if (!bIsNew)
		{
			return Parts;
		}
		const FString& ClassPath = GetPathName(Class);
		AppendLiteral(Parts.BeforeName, TEXT("Begin Actor Class="));
		Parts.BeforeName += ClassPath;
		AppendLiteral(Parts.BeforeName, TEXT(" Name="));
		AppendLiteral(Parts.AfterName, TEXT(" Archetype="));
		Parts.AfterName += ClassPath;
		Parts.AfterName.AppendChar(TEXT('\''));
		Parts.AfterName += GetPathName(Archetype);
		Parts.AfterName.AppendChar(TEXT('\''));
		return Parts;
	}

	// Begin Object Class=<class path> Name="<name>" Archetype=<class name>'<archetype path>'
	const FFormatCache::FHeaderParts& FFormatCache::GetComponentHeaderParts(const UObject* Component)
	{
		const UClass* Class = Component->GetClass();
		const UObject* Archetype = GetArchetype(Component);
		bool bIsNew = false;
		FHeaderParts& Parts = ComponentHeaders.FindOrAdd({Class, Archetype}, bIsNew);
		if (!bIsNew)
		{
			return Parts;
		}
		AppendLiteral(Parts.BeforeName, TEXT("Begin Object Class="));
		Parts.BeforeName += GetPathName(Class);
		AppendLiteral(Parts.BeforeName, TEXT(" Name=\""));
		AppendLiteral(Parts.AfterName, TEXT("\" Archetype="));
		Class->GetFName().AppendString(Parts.AfterName);
		Parts.AfterName.AppendChar(TEXT('\''));
		Parts.AfterName += GetPathName(Archetype);
		Parts.AfterName.AppendChar(TEXT('\''));
		return Parts;
	}

	const UObject* FFormatCache::GetArchetype(const UObject* Object)
	{
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			const UObject* OuterArchetype = GetArchetype(Object->GetOuter());
			if (OuterArchetype && OuterArchetype != Object->GetOuter())
			{
				const FTemplateKey Key{OuterArchetype, Object->GetFName()};
				if (!(Key == LastTemplateKey))
				{
					auto Found = Templates.find(Key);
					if (Found == Templates.end())
					{
						Found = Templates.emplace(Key, StaticFindObjectFast(nullptr, const_cast<UObject*>(OuterArchetype), Key.Name)).first;
					}
					LastTemplateKey = Key;
					LastTemplate = Found->second;
				}
				if (UObject* Template = LastTemplate)
				{
					if (Template->GetClass() == Object->GetClass())
					{
						return Template;
					}
				}
			}
		}
		return Object->GetClass()->GetDefaultObject();
	}

	const FString& FFormatCache::GetPathName(const UObject* Object)
	{
		auto Found = PathNames.find(Object);
		if (Found == PathNames.end())
		{
			Found = PathNames.emplace(Object, Object->GetPathName()).first;
		}
		return Found->second;
	}

	int32 GetPortFlags()
	{
		return PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy;
	}

	const FString& Indent(ELevelDepth Depth)
	{
		static const FString Indents[] = {FString(), FString(TEXT("   ")), FString(TEXT("      ")), FString(TEXT("         ")),
			FString(TEXT("            "))};
		return Indents[int32(Depth)];
	}

	void GetComponents(const AActor* Actor, TArray<UObject*>& OutComponents)
	{
		GetObjectsWithOuter(Actor, OutComponents, false);
		OutComponents.RemoveAll([](const UObject* Object) { return !Object->HasAnyFlags(RF_DefaultSubObject); });
	}

	void ExportPropertyLines(const UObject* Object, FFormatCache& Cache, TArray<FPropertyLine>& OutLines)
	{
		FLineListSink Sink(OutLines);
		ExportLines(Object, Cache, Sink);
	}

	bool PropertyLinesEqual(const UObject* Object, FFormatCache& Cache, const TArray<FLineText>& Lines)
	{
		FLineMatchSink Sink(Lines, Cache.ValueScratch);
		ExportLines(Object, Cache, Sink);
		return Sink.Matched();
	}

	bool ExportValue(const UObject* Object, const FProperty* Property, int32 Index, FString& OutText)
	{
		const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
		if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			if (Index == INDEX_NONE)
			{
				ExportItem(Property, Value, nullptr, Object, OutText);
				return true;
			}
			FScriptArrayHelper Array(ArrayProperty, Value);
			if (!Array.IsValidIndex(Index))
			{
				return false;
			}
			ExportItem(ArrayProperty->Inner, Array.GetRawPtr(Index), nullptr, Object, OutText);
			return true;
		}
		const int32 Element = Index == INDEX_NONE ? 0 : Index;
		if (Element < 0 || Element >= Property->ArrayDim)
		{
			return false;
		}
		ExportItem(Property, static_cast<const uint8*>(Value) + Element * Property->ElementSize, nullptr, Object, OutText);
		return true;
	}

	void ExportWholeValue(const UObject* Object, const FProperty* Property, FString& OutText)
	{
		if (Property->ArrayDim == 1)
		{
			ExportValue(Object, Property, INDEX_NONE, OutText);
			return;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			OutText.AppendChar(Index == 0 ? TEXT('[') : TEXT(','));
			ExportValue(Object, Property, Index, OutText);
		}
		OutText.AppendChar(TEXT(']'));
	}

	void AppendActorHeader(const AActor* Actor, FFormatCache& Cache, FString& Out)
	{
		const FFormatCache::FHeaderParts& Parts = Cache.GetActorHeaderParts(Actor);
		Out += Parts.BeforeName;
		Actor->GetFName().AppendString(Out);
		Out += Parts.AfterName;
	}

	void AppendComponentDeclarationHeader(const UObject* Component, FFormatCache& Cache, FString& Out)
	{
		const FFormatCache::FHeaderParts& Parts = Cache.GetComponentHeaderParts(Component);
		Out += Parts.BeforeName;
		Component->GetFName().AppendString(Out);
		Out += Parts.AfterName;
	}

	namespace
	{
		bool IsArrayLike(const FProperty* Property)
		{
			return Property->ArrayDim > 1 || CastField<FArrayProperty>(Property) != nullptr;
		}

		// What editor changes set of one element (INDEX_NONE: a property that is not an array, or an
		// array's "Name=" line): the whole element, or members inside it.
		struct FElementEdits
		{
			bool bWhole = false;
			TArray<const FProperty*> Leaves;

			bool Any() const { return bWhole || Leaves.Num() > 0; }
		};

		FElementEdits GetElementEdits(const FKeptObject& Kept, const FProperty* Property, int32 Index)
		{
			FElementEdits Edits;
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			const FProperty* Element = ArrayProperty ? ArrayProperty->Inner : Property;
			for (const FKeptEdit& Edit : Kept.Edits)
			{
				if (Edit.Property != Property->GetFName())
				{
					continue;
				}
				if (Edit.Index == INDEX_NONE && Edit.Leaf == Property)
				{
					Edits.bWhole = true; // the whole property was set
				}
				else if (Edit.Index == INDEX_NONE ? !IsArrayLike(Property) : Edit.Index == Index)
				{
					if (Edit.Leaf == Element)
					{
						Edits.bWhole = true;
					}
					else
					{
						Edits.Leaves.AddUnique(Edit.Leaf);
					}
				}
				// An element of an array set without its index told: its value decides.
			}
			return Edits;
		}

		bool HasEdits(const FKeptObject& Kept, const FProperty* Property)
		{
			for (const FKeptEdit& Edit : Kept.Edits)
			{
				if (Edit.Property == Property->GetFName()
					&& (Edit.Index != INDEX_NONE || Edit.Leaf == Property || !IsArrayLike(Property)))
				{
					return true;
				}
			}
			return false;
		}

		bool IsPropertyUnchanged(const UObject* Object, const FProperty* Property, const FKeptObject& Kept)
		{
			if (HasEdits(Kept, Property))
			{
				return false;
			}
			for (const FKeptValue& Value : Kept.Values)
			{
				if (Value.Property == Property->GetFName())
				{
					FString Now;
					ExportWholeValue(Object, Property, Now);
					return Now == Value.ValueAtLoad;
				}
			}
			// No whole value kept: each kept line's element decides.
			for (const FKeptLine& Line : Kept.Lines)
			{
				if (Line.Property == Property->GetFName())
				{
					FString Now;
					const bool bHasValue = ExportValue(Object, Property, Line.Index, Now);
					if (bHasValue != Line.bHadValueAtLoad || (bHasValue && Now != Line.ValueAtLoad))
					{
						return false;
					}
				}
			}
			return true;
		}

		// Whether the element a kept line sets holds the value it was read with, and no edit set it.
		bool IsElementAsLoaded(const UObject* Object, const FProperty* Property, const FKeptLine& Line, const FKeptObject& Kept,
			FString& OutNow, FElementEdits& OutEdits)
		{
			OutEdits = GetElementEdits(Kept, Property, Line.Index);
			const bool bHasValue = ExportValue(Object, Property, Line.Index, OutNow);
			return bHasValue && Line.bHadValueAtLoad && !OutEdits.Any() && OutNow == Line.ValueAtLoad;
		}

		// The structure an element of Property is (Index as in a line), or null.
		const UScriptStruct* GetElementStruct(const FProperty* Property, int32 Index)
		{
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			if (ArrayProperty && Index == INDEX_NONE)
			{
				return nullptr;
			}
			const FStructProperty* StructProperty = CastField<FStructProperty>(ArrayProperty ? ArrayProperty->Inner : Property);
			return StructProperty ? StructProperty->Struct : nullptr;
		}

		// The value of "Name(Index)=Value" (a line as read, or as the writer writes it).
		FString LineValue(const FString& Line)
		{
			int32 Equals = INDEX_NONE;
			return Line.FindChar(TEXT('='), Equals) ? Line.Mid(Equals + 1) : FString();
		}

		// The kept lines of one element, in file order (a file may set an element more than once: a
		// structure a member at a time).
		struct FElementLines
		{
			int32 Index = INDEX_NONE;
			TArray<const FKeptLine*> Lines;
		};

		// The lines of one element of a changed property: as read while the element is what it was,
		// merged member by member when it is a structure whose kept line holds what the writer would
		// not write (unknown members, references that did not resolve), else the writer's.
		void WriteElementLines(const UObject* Object, const FProperty* Property, const FPropertyLine& Ours, const FElementLines* Kept,
			const FKeptObject& KeptObject, TArray<FObjectLine>& OutLines)
		{
			const FKeptLine* Line = Kept ? Kept->Lines.Last() : nullptr;
			if (!Line)
			{
				OutLines.Add({Ours.Text, false});
				return;
			}
			FString Now;
			FElementEdits Edits;
			if (IsElementAsLoaded(Object, Property, *Line, KeptObject, Now, Edits))
			{
				for (const FKeptLine* Each : Kept->Lines)
				{
					OutLines.Add({Each->Raw, true});
				}
				return;
			}
			const UScriptStruct* Struct = GetElementStruct(Property, Ours.Index);
			if (Struct && Edits.bWhole)
			{
				// A structure set whole sets the members it names, as its import does: every known
				// member is written from its value, the unknown ones stay.
				for (TFieldIterator<FProperty> It(Struct); It; ++It)
				{
					Edits.Leaves.Add(*It);
				}
			}
			// The members of every line of the element, in file order (a later one wins on import).
			FString Members;
			bool bAllMembers = true;
			for (const FKeptLine* Each : Kept->Lines)
			{
				const FString Value = LineValue(Each->Raw).TrimStartAndEnd();
				bAllMembers = bAllMembers && Value.Len() >= 2 && Value[0] == TEXT('(') && Value[Value.Len() - 1] == TEXT(')');
				const FString Inner = bAllMembers ? Value.Mid(1, Value.Len() - 2).TrimStartAndEnd() : FString();
				if (!Inner.IsEmpty())
				{
					Members += (Members.IsEmpty() ? TEXT("") : TEXT(",")) + Inner;
				}
			}
			const FString Raw = bAllMembers ? TEXT("(") + Members + TEXT(")") : LineValue(Line->Raw);
			FString Merged;
			if (Struct && Line->bHadValueAtLoad
				&& LevelStructText::Merge(Struct, Raw, Line->ValueAtLoad, Now, LineValue(Ours.Text), Edits.Leaves, Merged))
			{
				int32 Equals = INDEX_NONE;
				Ours.Text.FindChar(TEXT('='), Equals);
				OutLines.Add({Ours.Text.Left(Equals + 1) + Merged, false});
				return;
			}
			OutLines.Add({Ours.Text, false});
		}

		// A changed property's lines: the writer's, each element's kept lines standing in for it while
		// the element is what it was, and the kept lines of elements the writer leaves out (a default
		// value, an unresolved reference) that are still what they were; "Name=" first, then by index.
		void WriteChangedProperty(const UObject* Object, const FProperty* Property, const FKeptObject& Kept,
			const TArray<FPropertyLine>& Lines, TArray<FObjectLine>& OutLines)
		{
			const FName Name = Property->GetFName();
			TArray<FElementLines> Elements;
			for (const FKeptLine& Line : Kept.Lines)
			{
				if (Line.Property != Name)
				{
					continue;
				}
				FElementLines* Element = Elements.FindByPredicate([&Line](const FElementLines& Other) { return Other.Index == Line.Index; });
				if (!Element)
				{
					Element = &Elements.AddDefaulted_GetRef();
					Element->Index = Line.Index;
				}
				Element->Lines.Add(&Line);
			}
			auto FindElement = [&Elements](int32 Index) -> const FElementLines* {
				return Elements.FindByPredicate([Index](const FElementLines& Element) { return Element.Index == Index; });
			};

			struct FEntry
			{
				int32 Index;
				TArray<FObjectLine> Lines;
			};
			TArray<FEntry> Entries;
			TArray<int32> Covered;
			for (const FPropertyLine& Ours : Lines)
			{
				if (Ours.Property == Property)
				{
					FEntry& Entry = Entries.AddDefaulted_GetRef();
					Entry.Index = Ours.Index;
					WriteElementLines(Object, Property, Ours, FindElement(Ours.Index), Kept, Entry.Lines);
					Covered.Add(Ours.Index);
				}
			}
			for (const FElementLines& Element : Elements)
			{
				FString Now;
				FElementEdits Edits;
				if (!Covered.Contains(Element.Index) && IsElementAsLoaded(Object, Property, *Element.Lines.Last(), Kept, Now, Edits))
				{
					FEntry& Entry = Entries.AddDefaulted_GetRef();
					Entry.Index = Element.Index;
					for (const FKeptLine* Line : Element.Lines)
					{
						Entry.Lines.Add({Line->Raw, true});
					}
				}
			}
			Entries.StableSort([](const FEntry& A, const FEntry& B) { return A.Index < B.Index; });
			for (FEntry& Entry : Entries)
			{
				OutLines.Append(MoveTemp(Entry.Lines));
			}
		}
	} // namespace

	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, TArray<FObjectLine>& OutLines)
	{
		FFormatCache Cache;
		WriteObjectLines(Object, Kept, Cache, OutLines);
	}

	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, FFormatCache& Cache, TArray<FObjectLine>& OutLines)
	{
		TArray<FPropertyLine> Lines;
		ExportPropertyLines(Object, Cache, Lines);
		if (!Kept || Kept->Lines.Num() == 0)
		{
			for (FPropertyLine& Line : Lines)
			{
				OutLines.Add({MoveTemp(Line.Text), false});
			}
			return;
		}

		// A property whose whole value is what it was right after loading, and that no editor change
		// set, is written as read; another is written from its value where its first kept line was,
		// keeping the kept lines of its elements that are still what they were.
		const UClass* Class = Object->GetClass();
		std::unordered_map<const FProperty*, bool> Unchanged;
		for (const FKeptLine& Line : Kept->Lines)
		{
			const FProperty* Property = Line.Property.IsNone() ? nullptr : Class->FindPropertyByName(Line.Property);
			if (Property && Unchanged.find(Property) == Unchanged.end())
			{
				Unchanged.emplace(Property, IsPropertyUnchanged(Object, Property, *Kept));
			}
		}

		std::unordered_set<const FProperty*> Written;
		for (const FKeptLine& Line : Kept->Lines)
		{
			const FProperty* Property = Line.Property.IsNone() ? nullptr : Class->FindPropertyByName(Line.Property);
			if (!Property)
			{
				OutLines.Add({Line.Raw, true});
				continue;
			}
			if (Unchanged[Property])
			{
				OutLines.Add({Line.Raw, true});
				Written.insert(Property);
				continue;
			}
			if (Written.insert(Property).second)
			{
				WriteChangedProperty(Object, Property, *Kept, Lines, OutLines);
			}
		}
		for (FPropertyLine& Line : Lines)
		{
			if (Written.find(Line.Property) == Written.end())
			{
				OutLines.Add({MoveTemp(Line.Text), false});
			}
		}
	}

	namespace
	{
		// The lines that set what changed since loading on a component a block kept whole stands for:
		// each changed property whole (every element, an array emptied first), so they win over the
		// block's own lines before them.
		void GetHeldComponentChanges(const UObject* Component, const FKeptComponentBlock& Block, FFormatCache& Cache, TArray<FString>& OutLines)
		{
			for (const FPortableProperty& Entry : Cache.GetPortableProperties(Component->GetClass()))
			{
				const FKeptValue* AtLoad = Block.ComponentValuesAtLoad.FindByPredicate(
					[&Entry](const FKeptValue& Value) { return Value.Property == Entry.Property->GetFName(); });
				FString Now;
				ExportWholeValue(Component, Entry.Property, Now);
				if (!AtLoad || AtLoad->ValueAtLoad == Now)
				{
					continue;
				}
				if (Entry.Array)
				{
					OutLines.Add(Entry.LineStart);
					FScriptArrayHelper Array(Entry.Array, Entry.Property->ContainerPtrToValuePtr<void>(Component));
					for (int32 Index = 0; Index < Array.Num(); ++Index)
					{
						FString Line;
						AppendLineStart(Entry, Index, Line);
						ExportValue(Component, Entry.Property, Index, Line);
						OutLines.Add(MoveTemp(Line));
					}
					continue;
				}
				for (int32 Index = 0; Index < Entry.Property->ArrayDim; ++Index)
				{
					FString Line;
					AppendLineStart(Entry, Entry.Property->ArrayDim > 1 ? Index : INDEX_NONE, Line);
					ExportValue(Component, Entry.Property, Entry.Property->ArrayDim > 1 ? Index : INDEX_NONE, Line);
					OutLines.Add(MoveTemp(Line));
				}
			}
		}
	} // namespace

	bool IsHeldByKeptBlock(const UObject* Component, const FLevelKeptText& Kept)
	{
		const AActor* Actor = Cast<AActor>(Component->GetOuter());
		const FKeptActorLayout* Layout = Actor && Component->HasAnyFlags(RF_DefaultSubObject) ? Kept.FindLayout(Actor) : nullptr;
		return Layout && Layout->Components.ContainsByPredicate([Component](const FKeptComponentBlock& Block) {
			return !Block.bKnown && Block.Name == Component->GetFName();
		});
	}

	void WriteActor(const AActor* Actor, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache, FString& Out)
	{
		AppendHeaderLine(Out, Kept.FindObject(Actor), ELevelDepth::Actor, [&](FString& Header) { AppendActorHeader(Actor, Cache, Header); }, LineEnd);

		TArray<UObject*>& Components = Cache.ComponentsScratch;
		Components.Reset();
		GetComponents(Actor, Components);
		const FKeptActorLayout* Layout = Kept.FindLayout(Actor);
		if (!Layout)
		{
			// Nothing kept: every declaration, then every block of values, in creation order.
			for (const UObject* Component : Components)
			{
				WriteComponentDeclaration(Component, Kept, LineEnd, Cache, Out);
			}
			for (const UObject* Component : Components)
			{
				WriteComponentValues(Component, Kept, LineEnd, Cache, Out);
			}
			AppendObjectLines(Actor, Kept, ELevelDepth::ActorContent, LineEnd, Cache, Out);
			AppendLine(Out, ELevelDepth::Actor, TEXT("End Actor"), LineEnd);
			return;
		}

		// A component whose name a kept block carries is written by that block only.
		TArray<bool> Represented;
		Represented.Init(false, Components.Num());
		auto FindComponent = [&Components](FName Name) {
			for (int32 Index = 0; Index < Components.Num(); ++Index)
			{
				if (Components[Index]->GetFName() == Name)
				{
					return Index;
				}
			}
			return int32(INDEX_NONE);
		};
		for (const FKeptComponentBlock& Block : Layout->Components)
		{
			const int32 Index = Block.bKnown ? INDEX_NONE : FindComponent(Block.Name);
			if (Index != INDEX_NONE)
			{
				Represented[Index] = true;
			}
		}

		// Each section in its file order, then the components the file did not have there.
		auto WriteSection = [&](const TArray<int32>& Order, bool bDeclarations) {
			TArray<bool> Written = Represented;
			for (const int32 BlockIndex : Order)
			{
				const FKeptComponentBlock& Block = Layout->Components[BlockIndex];
				if (!Block.bKnown)
				{
					// What an edit changed on the component the block stands for goes before its End.
					TArray<FString> Changes;
					const int32 Held = bDeclarations ? INDEX_NONE : FindComponent(Block.Name);
					if (Held != INDEX_NONE)
					{
						GetHeldComponentChanges(Components[Held], Block, Cache, Changes);
					}
					const TArray<FString>& Lines = bDeclarations ? Block.RawDeclaration : Block.RawValues;
					for (int32 Line = 0; Line < Lines.Num(); ++Line)
					{
						if (Line == Lines.Num() - 1)
						{
							for (const FString& Change : Changes)
							{
								AppendLine(Out, ELevelDepth::ComponentContent, Change, LineEnd);
							}
						}
						AppendLine(Out, Lines[Line], LineEnd);
					}
					continue;
				}
				const int32 Index = FindComponent(Block.Name);
				if (Index != INDEX_NONE && !Written[Index])
				{
					Written[Index] = true;
					bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Cache, Out)
								  : WriteComponentValues(Components[Index], Kept, LineEnd, Cache, Out);
				}
			}
			for (int32 Index = 0; Index < Components.Num(); ++Index)
			{
				if (!Written[Index])
				{
					bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Cache, Out)
								  : WriteComponentValues(Components[Index], Kept, LineEnd, Cache, Out);
				}
			}
		};
		WriteSection(Layout->DeclarationOrder, true);
		WriteSection(Layout->ValuesOrder, false);
		// A component a declaration kept whole stands for, without a block of values in the file:
		// what an edit changed on it gets a block of its own.
		for (const FKeptComponentBlock& Block : Layout->Components)
		{
			const int32 Held = Block.bKnown || Block.RawValues.Num() > 0 ? INDEX_NONE : FindComponent(Block.Name);
			TArray<FString> Changes;
			if (Held != INDEX_NONE)
			{
				GetHeldComponentChanges(Components[Held], Block, Cache, Changes);
			}
			if (Changes.Num() > 0)
			{
				Out += Indent(ELevelDepth::ActorContent);
				AppendComponentValuesHeader(Components[Held], Out);
				Out += LineEnd;
				for (const FString& Change : Changes)
				{
					AppendLine(Out, ELevelDepth::ComponentContent, Change, LineEnd);
				}
				AppendLine(Out, ELevelDepth::ActorContent, TEXT("End Object"), LineEnd);
			}
		}

		AppendObjectLines(Actor, Kept, ELevelDepth::ActorContent, LineEnd, Cache, Out);
		AppendLine(Out, ELevelDepth::Actor, TEXT("End Actor"), LineEnd);
	}
} // namespace LevelTextFormat
