/*
 * Writes the properties of an object that differ from its archetype as Name=Value lines.
 * ExportLines alone decides which values get a line and in what order; for each it calls the
 * sink's BeginLine, exports the value into the string that returns, and calls EndLine. The sink
 * decides what becomes of the line: kept in a list, compared, handed to a callback or appended to
 * the output. ExportValue and ExportWholeValue stand apart and export one property without looking
 * at the archetype. The FFormatCache passed along holds the property lists, the scratch strings
 * and the last reference text.
 */
#include "LevelTextExport.h"

#include "Engine/Level.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace LevelTextFormat
{
	using FPortableProperty = FFormatCache::FPortableProperty;

	namespace
	{
		// The nearest level going up from Object, Object itself included; null for an object
		// outside any level, which also keeps ExportObjectReference from using its cached text.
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

			// Finding the scope walks the chain of outers, so ExportLines builds one context per
			// object and reuses it for every value. The casts only serve the parameters of
			// ExportTextItem.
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

		// Builds a context for this one value; meant for single exports such as those of
		// ExportValue.
		void ExportItem(const FProperty* Property, const void* Value, const void* Default, const UObject* Object, FString& Out)
		{
			ExportItem(Property, Value, Default, FExportContext(Object), Out);
		}

		// "(Index)" into Text; its length.
		int32 FormatIndex(int32 Index, TCHAR (&Text)[18])
		{
			// Digits come out last first and are copied back in reverse: 120 is stored as '0',
			// '2', '1' and ends as "(120)". A uint32 has at most 10 digits, so both buffers are
			// large enough. Text gets no terminator; callers must use the returned length.
			TCHAR Digits[16];
			int32 Count = 0;
			uint32 Value = uint32(Index);
			// The body runs once even for 0, which gives "(0)" rather than "()".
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

		// FormatIndex fills Text while the arguments are evaluated, so it is complete when
		// AppendChars reads it.
		void AppendIndex(int32 Index, FString& Out)
		{
			TCHAR Text[18];
			Out.AppendChars(Text, FormatIndex(Index, Text));
		}
	} // namespace

	// Name=Value or Name(Index)=Value.
	void AppendLineStart(const FPortableProperty& Entry, int32 Index, FString& Out)
	{
		// INDEX_NONE takes the prepared start "Name="; index 2 gives "Name(2)=".
		if (Index == INDEX_NONE)
		{
			Out += Entry.LineStart;
			return;
		}
		Out += Entry.Name;
		AppendIndex(Index, Out);
		Out.AppendChar(TEXT('='));
	}

	namespace
	{
		// Where property lines go: a list of lines, or straight into the text being written.
		class FLineListSink final
		{
		public:
			explicit FLineListSink(TArray<FPropertyLine>& InLines)
				: Lines(InLines)
			{
			}
			// The returned string lives inside Lines, so it is good only until the next BeginLine,
			// which may move the elements.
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
			// Always returns a string the caller can export into, even once a difference is known.
			// The start of the line is matched here without building it, which leaves Rest and
			// RestLen on the value part for EndLine.
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				Value.Reset();
				// A call can still come after a difference, because the loop over a fixed-size
				// array in ExportLines does not ask IsDone between elements. Having more lines to
				// write than Lines holds is a difference too.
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
					// For the line "Tags(2)=5" this passes "Tags", "(2)" and "=" in turn and
					// leaves "5" to compare.
					bDiffers = !Skip(*Entry.Name, Entry.Name.Len()) || !Skip(Text, Len) || !Skip(TEXT("="), 1);
				}
				return Value;
			}
			void EndLine()
			{
				// Comparing lengths first means a value that is only the beginning of the text
				// read does not match.
				bDiffers = bDiffers || Value.Len() != RestLen || !SameChars(*Value, Rest, RestLen);
				++NextLine;
			}
			bool IsDone() const { return bDiffers; }
			// All lines must have been used up: an object that now writes fewer lines than Lines
			// holds does not match.
			bool Matched() const { return !bDiffers && NextLine == Lines.Num(); }

		private:
			// Moves past Text when the rest of the line begins with it; otherwise Rest stays where
			// it is.
			bool Skip(const TCHAR* Text, int32 Len)
			{
				if (RestLen < Len || !SameChars(Rest, Text, Len))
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

		// Builds every line in the same string and hands out a view of it. The view is good only
		// during the Visit call, since the next BeginLine resets the string.
		class FLineVisitSink final
		{
		public:
			FLineVisitSink(FString& InLine, TFunctionRef<void(std::string_view)> InVisit)
				: Line(InLine)
				, Visit(InVisit)
			{
			}
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				Line.Reset();
				AppendLineStart(Entry, Index, Line);
				return Line;
			}
			void EndLine() { Visit(Line.ToView()); }
			bool IsDone() const { return false; }

		private:
			FString& Line;
			TFunctionRef<void(std::string_view)> Visit;
		};

		class FTextSink final
		{
		public:
			FTextSink(FString& InOut, ELevelDepth InDepth, const FString& InLineEnd)
				: Out(InOut)
				, Depth(InDepth)
				, LineEnd(InLineEnd)
			{
			}
			// Returns the whole output, not a string for this line: the value is exported onto its
			// end, and whoever needs that value alone must note the length beforehand.
			FString& BeginLine(const FPortableProperty& Entry, int32 Index)
			{
				if (Index != INDEX_NONE)
				{
					Out += Indent(Depth);
					AppendLineStart(Entry, Index, Out);
					return Out;
				}
				// The entry keeps its line start with the indent of the depth last used, so
				// objects written at the same depth share it. It has to be rebuilt when the depth
				// changes, or the line would get the wrong indent.
				if (Entry.IndentedDepth != int32(Depth))
				{
					Entry.IndentedLineStart = Indent(Depth) + Entry.LineStart;
					Entry.IndentedDepth = int32(Depth);
				}
				AppendPiece(Out, Entry.IndentedLineStart);
				return Out;
			}
			void EndLine() { AppendPiece(Out, LineEnd); }
			bool IsDone() const { return false; }

		private:
			FString& Out;
			ELevelDepth Depth;
			const FString& LineEnd;
		};

		// A component of the object itself goes by its bare name, as the editor writes it.
		bool AppendOwnSubobjectName(const FObjectPropertyBase* ObjectProperty, const void* Value, const UObject* Object, FFormatCache& Cache,
			FString& Out)
		{
			if (!ObjectProperty)
			{
				return false;
			}
			const UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Value);
			// The object must be directly inside the one being written and be a default subobject.
			// When false is returned Out is untouched, so AddLine can go on to export the
			// reference in full.
			if (!Referenced || Referenced->GetOuter() != Object || !Referenced->HasAnyFlags(RF_DefaultSubObject))
			{
				return false;
			}
			Cache.AppendSubobjectName(Referenced->GetFName(), Out);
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
			// The scope is part of the key because the text is relative to the level: the same
			// object seen from another scope may read differently.
			if (Last.Object != Referenced || Last.Scope != Context.Scope)
			{
				// Out already holds the line start, and perhaps everything written before it. If
				// it is "Target=", Start is 7 and only what the export adds from there on is
				// remembered.
				const int32 Start = Out.Len();
				ExportItem(Entry.Property, Value, Default, Context, Out);
				Last.Object = Referenced;
				Last.Scope = Context.Scope;
				Last.Text.Reset();
				Last.Text.AppendChars(*Out + Start, Out.Len() - Start);
				return;
			}
			AppendPiece(Out, Last.Text);
		}

		// Writes one line for a value that is not a dynamic array. Object references are tried as
		// a bare subobject name first, if allowed, and then through the cached reference;
		// everything else is exported directly.
		template <typename TSink>
		void AddLine(const FPortableProperty& Entry, int32 Index, const void* Value, const void* Default, const FExportContext& Context,
			bool bAllowBareSubobject, FFormatCache& Cache, TSink& Sink)
		{
			FString& Text = Sink.BeginLine(Entry, Index);
			if (!Entry.Object)
			{
				ExportItem(Entry.Property, Value, Default, Context, Text);
			}
			else if (!bAllowBareSubobject || !AppendOwnSubobjectName(Entry.Object, Value, Context.Object, Cache, Text))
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
			// Equal arrays write nothing. Past this point the two differ in length or in some
			// element.
			if (Property->Identical(Value, Default, Context.PortFlags))
			{
				return;
			}
			FScriptArrayHelper Array(Property, Value);
			FScriptArrayHelper DefaultArray(Property, Default);
			const bool bClears = Array.Num() < DefaultArray.Num();
			if (bClears)
			{
				// Nothing is exported between the two calls, which leaves the bare "Name=".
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
					// Elements go straight to ExportTextItem, so references in a dynamic array use
					// neither the bare subobject name nor the cached reference text.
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
				// Lets a comparison stop at the first difference instead of exporting the
				// remaining properties.
				if (Sink.IsDone())
				{
					return;
				}
				const FProperty* Property = Entry.Property;
				const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
				// Null when there is no archetype or the object's class does not derive from the
				// archetype's; the property is then not looked up in the archetype at all.
				const void* Default = bArchetypeMatches ? Property->ContainerPtrToValuePtr<void>(Archetype) : nullptr;
				if (Entry.Array)
				{
					// AddArrayLines reads the length and elements of the default array, so it must
					// not be called without one.
					if (Default)
					{
						AddArrayLines(Entry, Value, Default, Context, Sink);
					}
					continue;
				}
				const int32 ArrayDim = Property->ArrayDim;
				// A plain property is the case of ArrayDim 1: one pass, written without an index.
				// With ArrayDim 3 and only the last element changed, the single line is
				// "Name(2)=...".
				for (int32 Index = 0; Index < ArrayDim; ++Index)
				{
					const void* Element = static_cast<const uint8*>(Value) + Index * Property->ElementSize;
					const void* ElementDefault = Default ? static_cast<const uint8*>(Default) + Index * Property->ElementSize : nullptr;
					if (!Property->Identical(Element, ElementDefault, Context.PortFlags))
					{
						// Only a property with a single element may use the bare subobject name.
						AddLine(Entry, ArrayDim > 1 ? Index : INDEX_NONE, Element, ElementDefault, Context, ArrayDim == 1, Cache, Sink);
					}
				}
			}
		}
	} // namespace

	// Adds to OutLines without emptying it.
	void ExportPropertyLines(const UObject* Object, FFormatCache& Cache, TArray<FPropertyLine>& OutLines)
	{
		FLineListSink Sink(OutLines);
		ExportLines(Object, Cache, Sink);
	}

	void AppendPropertyLines(const UObject* Object, FFormatCache& Cache, ELevelDepth Depth, const FString& LineEnd, FString& Out)
	{
		FTextSink Sink(Out, Depth, LineEnd);
		ExportLines(Object, Cache, Sink);
	}

	// Lines are built in Cache.LineScratch, so Visit must not start another visit with the same
	// cache, and must copy what it wants to keep.
	void VisitPropertyLines(const UObject* Object, FFormatCache& Cache, TFunctionRef<void(std::string_view)> Visit)
	{
		FLineVisitSink Sink(Cache.LineScratch, Visit);
		ExportLines(Object, Cache, Sink);
	}

	// Lines must carry neither indent nor line end, as matching starts at the property name. No
	// line list is built, and the export stops soon after the first difference.
	bool PropertyLinesEqual(const UObject* Object, FFormatCache& Cache, const TArray<FLineText>& Lines)
	{
		FLineMatchSink Sink(Lines, Cache.ValueScratch);
		ExportLines(Object, Cache, Sink);
		return Sink.Matched();
	}

	// Appends to OutText, and on an index out of range returns false and adds nothing. No default
	// is passed to the export, so the value is written even when it equals the archetype's.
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
		// Without an index this is the first element, also for a fixed-size array;
		// ExportWholeValue is the one that covers all of them.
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
		// A fixed-size array of 1, 2 and 3 becomes "[1,2,3]", so a change in any element changes
		// the text. Every index is within ArrayDim, so the result of ExportValue needs no check.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			OutText.AppendChar(Index == 0 ? TEXT('[') : TEXT(','));
			ExportValue(Object, Property, Index, OutText);
		}
		OutText.AppendChar(TEXT(']'));
	}
} // namespace LevelTextFormat
