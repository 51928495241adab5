#include "LevelTextFormat.h"

#include "LevelKeptText.h"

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

		void ExportItem(const FProperty* Property, const void* Value, const void* Default, const UObject* Object, FString& Out)
		{
			Property->ExportTextItem(Out, Value, Default, const_cast<UObject*>(Object), GetPortFlags(),
				const_cast<UObject*>(ExportScope(Object)));
		}

		// Name=Value or Name(Index)=Value.
		void AppendLineStart(const FProperty* Property, int32 Index, FString& Out)
		{
			Property->GetFName().AppendString(Out);
			if (Index != INDEX_NONE)
			{
				Out += FString::Printf(TEXT("(%d)"), Index);
			}
			Out.AppendChar(TEXT('='));
		}

		// Where property lines go: a list of lines, or straight into the text being written.
		class FLineSink
		{
		public:
			virtual ~FLineSink() = default;
			// The string the line's text is appended to.
			virtual FString& BeginLine(const FProperty* Property, int32 Index) = 0;
			virtual void EndLine() {}
		};

		class FLineListSink final : public FLineSink
		{
		public:
			explicit FLineListSink(TArray<FPropertyLine>& InLines)
				: Lines(InLines)
			{
			}
			FString& BeginLine(const FProperty* Property, int32 Index) override
			{
				FPropertyLine& Line = Lines.AddDefaulted_GetRef();
				Line.Property = Property;
				Line.Index = Index;
				return Line.Text;
			}

		private:
			TArray<FPropertyLine>& Lines;
		};

		class FTextSink final : public FLineSink
		{
		public:
			FTextSink(FString& InOut, const FString& InIndent, const FString& InLineEnd)
				: Out(InOut)
				, IndentText(InIndent)
				, LineEnd(InLineEnd)
			{
			}
			FString& BeginLine(const FProperty* Property, int32 Index) override
			{
				(void)Property, (void)Index;
				Out += IndentText;
				return Out;
			}
			void EndLine() override { Out += LineEnd; }

		private:
			FString& Out;
			const FString& IndentText;
			const FString& LineEnd;
		};

		// A component of the object itself goes by its bare name, as the editor writes it.
		bool AppendOwnSubobjectName(const FProperty* Property, const void* Value, const UObject* Object, FString& Out)
		{
			const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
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

		void AddLine(const FProperty* Property, int32 Index, const void* Value, const void* Default, const UObject* Object,
			bool bAllowBareSubobject, FLineSink& Sink)
		{
			FString& Text = Sink.BeginLine(Property, Index);
			AppendLineStart(Property, Index, Text);
			if (!bAllowBareSubobject || !AppendOwnSubobjectName(Property, Value, Object, Text))
			{
				ExportItem(Property, Value, Default, Object, Text);
			}
			Sink.EndLine();
		}

		// A dynamic array: the elements that differ from the default array and every element past its
		// end (so the length comes back); "Name=" first when the array must be emptied (it is empty,
		// or shorter than the default), then every element.
		void AddArrayLines(const FArrayProperty* Property, const void* Value, const void* Default, const UObject* Object,
			FLineSink& Sink)
		{
			if (Property->Identical(Value, Default, GetPortFlags()))
			{
				return;
			}
			FScriptArrayHelper Array(Property, Value);
			FScriptArrayHelper DefaultArray(Property, Default);
			const bool bClears = Array.Num() < DefaultArray.Num();
			if (bClears)
			{
				AppendLineStart(Property, INDEX_NONE, Sink.BeginLine(Property, INDEX_NONE));
				Sink.EndLine();
			}
			const FProperty* Inner = Property->Inner;
			for (int32 Index = 0; Index < Array.Num(); ++Index)
			{
				const void* Element = Array.GetRawPtr(Index);
				// Elements past the default's end are all written, so every entry (a None left by a
				// deleted actor too) is in the file.
				const bool bHasDefault = !bClears && Index < DefaultArray.Num();
				const void* ElementDefault = bHasDefault ? DefaultArray.GetRawPtr(Index) : nullptr;
				if (!bHasDefault || !Inner->Identical(Element, ElementDefault, GetPortFlags()))
				{
					FString& Text = Sink.BeginLine(Property, Index);
					AppendLineStart(Property, Index, Text);
					ExportItem(Inner, Element, ElementDefault, Object, Text);
					Sink.EndLine();
				}
			}
		}

		void AppendLine(FString& Out, const FString& Line, const FString& LineEnd)
		{
			Out += Line;
			Out += LineEnd;
		}

		void AppendLine(FString& Out, int32 Depth, const FString& Line, const FString& LineEnd)
		{
			Out += Indent(Depth);
			AppendLine(Out, Line, LineEnd);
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
		FString HeaderLine(const FKeptObject* Kept, int32 Depth, const FString& Header)
		{
			return Kept && !Kept->HeaderRaw.IsEmpty() && Kept->HeaderAtLoad == Header ? Kept->HeaderRaw : Indent(Depth) + Header;
		}

		// Every line of Object that differs from its archetype, in property order, into Sink.
		void ExportLines(const UObject* Object, FLineSink& Sink);

		// Lines kept as read carry their own indent.
		void AppendObjectLines(const UObject* Object, const FLevelKeptText& Kept, int32 Depth, const FString& LineEnd, FString& Out)
		{
			const FKeptObject* KeptObject = Kept.FindObject(Object);
			if (!KeptObject || KeptObject->Lines.Num() == 0)
			{
				FTextSink Sink(Out, Indent(Depth), LineEnd);
				ExportLines(Object, Sink);
				return;
			}
			TArray<FObjectLine> Lines;
			WriteObjectLines(Object, KeptObject, Lines);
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

		void WriteComponentDeclaration(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FString& Out)
		{
			AppendLine(Out, HeaderLine(Kept.FindObject(Component), 3, ComponentDeclarationHeader(Component)), LineEnd);
			AppendLine(Out, 3, TEXT("End Object"), LineEnd);
		}

		void WriteComponentValues(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FString& Out)
		{
			AppendLine(Out, 3, ComponentValuesHeader(Component), LineEnd);
			AppendObjectLines(Component, Kept, 4, LineEnd, Out);
			AppendLine(Out, 3, TEXT("End Object"), LineEnd);
		}

	} // namespace

	int32 GetPortFlags()
	{
		return PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy;
	}

	const FString& Indent(int32 Depth)
	{
		static const FString Indents[] = {FString(), FString(TEXT("   ")), FString(TEXT("      ")), FString(TEXT("         ")),
			FString(TEXT("            ")), FString(TEXT("               "))};
		return Indents[Depth < 0 ? 0 : (Depth > 5 ? 5 : Depth)];
	}

	const UObject* GetArchetype(const UObject* Object)
	{
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			const UObject* OuterArchetype = GetArchetype(Object->GetOuter());
			if (OuterArchetype && OuterArchetype != Object->GetOuter())
			{
				if (UObject* Template = StaticFindObjectFast(nullptr, const_cast<UObject*>(OuterArchetype), Object->GetFName()))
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

	void GetComponents(const AActor* Actor, TArray<UObject*>& OutComponents)
	{
		GetObjectsWithOuter(Actor, OutComponents, false);
		OutComponents.RemoveAll([](const UObject* Object) { return !Object->HasAnyFlags(RF_DefaultSubObject); });
	}

	void ExportPropertyLines(const UObject* Object, TArray<FPropertyLine>& OutLines)
	{
		FLineListSink Sink(OutLines);
		ExportLines(Object, Sink);
	}

	namespace
	{
		void ExportLines(const UObject* Object, FLineSink& Sink)
		{
			const UObject* Archetype = GetArchetype(Object);
			const bool bArchetypeMatches = Archetype && Object->GetClass()->IsChildOf(Archetype->GetClass());
			for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
			{
				const FProperty* Property = *It;
				if (!Property->ShouldPort(GetPortFlags()))
				{
					continue;
				}
				const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
				const void* Default = bArchetypeMatches ? Property->ContainerPtrToValuePtr<void>(Archetype) : nullptr;
				if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
				{
					if (Default)
					{
						AddArrayLines(ArrayProperty, Value, Default, Object, Sink);
					}
					continue;
				}
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					const void* Element = static_cast<const uint8*>(Value) + Index * Property->ElementSize;
					const void* ElementDefault = Default ? static_cast<const uint8*>(Default) + Index * Property->ElementSize : nullptr;
					if (!Property->Identical(Element, ElementDefault, GetPortFlags()))
					{
						AddLine(Property, Property->ArrayDim > 1 ? Index : INDEX_NONE, Element, ElementDefault, Object,
							Property->ArrayDim == 1, Sink);
					}
				}
			}
		}
	} // namespace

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

	FString ActorHeader(const AActor* Actor)
	{
		const UClass* Class = Actor->GetClass();
		const FString ClassPath = Class->GetPathName();
		return FString::Printf(TEXT("Begin Actor Class=%s Name=%s Archetype=%s'%s'"), *ClassPath, *Actor->GetName(), *ClassPath,
			*GetArchetype(Actor)->GetPathName());
	}

	FString ComponentDeclarationHeader(const UObject* Component)
	{
		const UClass* Class = Component->GetClass();
		return FString::Printf(TEXT("Begin Object Class=%s Name=\"%s\" Archetype=%s'%s'"), *Class->GetPathName(),
			*Component->GetName(), *Class->GetName(), *GetArchetype(Component)->GetPathName());
	}

	FString ComponentValuesHeader(const UObject* Component)
	{
		return FString::Printf(TEXT("Begin Object Name=\"%s\""), *Component->GetName());
	}

	void WriteObjectLines(const UObject* Object, const FKeptObject* Kept, TArray<FObjectLine>& OutLines)
	{
		TArray<FPropertyLine> Lines;
		ExportPropertyLines(Object, Lines);
		if (!Kept || Kept->Lines.Num() == 0)
		{
			for (FPropertyLine& Line : Lines)
			{
				OutLines.Add({MoveTemp(Line.Text), false});
			}
			return;
		}

		// A property whose every kept line still holds the value it was read with is written as read;
		// a changed one is written by the rules, where its first kept line was.
		const UClass* Class = Object->GetClass();
		std::unordered_map<const FProperty*, bool> Unchanged;
		for (const FKeptLine& Line : Kept->Lines)
		{
			const FProperty* Property = Line.Property.IsNone() ? nullptr : Class->FindPropertyByName(Line.Property);
			if (!Property)
			{
				continue;
			}
			FString Now;
			const bool bHasValue = ExportValue(Object, Property, Line.Index, Now);
			const bool bSame = bHasValue == Line.bHadValueAtLoad && (!bHasValue || Now == Line.ValueAtLoad);
			auto Found = Unchanged.find(Property);
			if (Found == Unchanged.end())
			{
				Unchanged.emplace(Property, bSame);
			}
			else
			{
				Found->second = Found->second && bSame;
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
				for (const FPropertyLine& Ours : Lines)
				{
					if (Ours.Property == Property)
					{
						OutLines.Add({Ours.Text, false});
					}
				}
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

	void WriteActor(const AActor* Actor, const FLevelKeptText& Kept, const FString& LineEnd, FString& Out)
	{
		AppendLine(Out, HeaderLine(Kept.FindObject(Actor), 2, ActorHeader(Actor)), LineEnd);

		TArray<UObject*> Components;
		GetComponents(Actor, Components);
		const FKeptActorLayout* Layout = Kept.FindLayout(Actor);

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
		if (Layout)
		{
			for (const FKeptComponentBlock& Block : Layout->Components)
			{
				const int32 Index = Block.bKnown ? INDEX_NONE : FindComponent(Block.Name);
				if (Index != INDEX_NONE)
				{
					Represented[Index] = true;
				}
			}
		}

		// Each section in its file order, then the components the file did not have there.
		auto WriteSection = [&](const TArray<int32>* Order, bool bDeclarations) {
			TArray<bool> Written = Represented;
			if (Layout && Order)
			{
				for (const int32 BlockIndex : *Order)
				{
					const FKeptComponentBlock& Block = Layout->Components[BlockIndex];
					if (!Block.bKnown)
					{
						for (const FString& Line : bDeclarations ? Block.RawDeclaration : Block.RawValues)
						{
							AppendLine(Out, Line, LineEnd);
						}
						continue;
					}
					const int32 Index = FindComponent(Block.Name);
					if (Index != INDEX_NONE && !Written[Index])
					{
						Written[Index] = true;
						bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Out)
									  : WriteComponentValues(Components[Index], Kept, LineEnd, Out);
					}
				}
			}
			for (int32 Index = 0; Index < Components.Num(); ++Index)
			{
				if (!Written[Index])
				{
					bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Out)
								  : WriteComponentValues(Components[Index], Kept, LineEnd, Out);
				}
			}
		};
		WriteSection(Layout ? &Layout->DeclarationOrder : nullptr, true);
		WriteSection(Layout ? &Layout->ValuesOrder : nullptr, false);

		AppendObjectLines(Actor, Kept, 3, LineEnd, Out);
		AppendLine(Out, 2, TEXT("End Actor"), LineEnd);
	}
} // namespace LevelTextFormat
