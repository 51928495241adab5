/*
 * Turns the specifier lists of an already parsed header into flag words and metadata, written back
 * into the same model, and rejects unknown, unsupported or conflicting specifiers.
 * ResolveSpecifiers walks delegates, enums, structs and classes in that order; structs and classes
 * then resolve their own properties, and classes their functions, whose parameters come last.
 * Specifiers with a fixed effect are looked up in tables, while those that take a value or depend
 * on others are handled in code. Metadata is built in a local map, where an entry set later
 * replaces an earlier one under the same key, and is moved into the model once the item has passed
 * its checks. The first error throws, which leaves the model partly resolved.
 */
#include "Specifiers.h"

#include "Diagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace HeaderTool
{
	namespace
	{
		using namespace Flags;

		// Specifier names match without regard to case, so "editanywhere" and "EditAnywhere" are
		// the same specifier throughout. Error messages still quote the spelling used in the
		// header.
		bool Is(const FSpecifier& Specifier, const char* Name)
		{
			return EqualsIgnoreCase(Specifier.Key, Name);
		}

		// A specifier whose whole effect is fixed: the flags it adds and removes and at most one
		// metadata entry.
		template <typename FlagsType>
		struct TFixedSpecifier
		{
			const char* Name;
			FlagsType Add;
			// Bits cleared before Add is applied. This lets a negative specifier such as
			// NotEditInlineNew undo its positive counterpart when that came earlier in the list.
			FlagsType Remove = 0;
			// Null means the specifier writes no metadata. A row that sets MetaKey must also set
			// MetaValue, because both are passed on together.
			const char* MetaKey = nullptr;
			const char* MetaValue = nullptr;
		};

		// Applies the entry of Table that Specifier names; false when Table has none.
		template <typename FlagsType, size_t Count>
		bool ApplyFixedSpecifier(const FSpecifier& Specifier, const TFixedSpecifier<FlagsType> (&Table)[Count], FlagsType& Flags,
			FMetaData& MetaData)
		{
			// The first row with a matching name wins, so a name must appear only once per table.
			for (const TFixedSpecifier<FlagsType>& Entry : Table)
			{
				if (Is(Specifier, Entry.Name))
				{
					// Remove goes first, so a bit named in both Add and Remove would end up set.
					// Bits outside the two masks keep what earlier specifiers gave them, which
					// makes the order in the header matter: "Transient, NonTransient" ends with
					// the bit clear, "NonTransient, Transient" with it set.
					Flags = (Flags & ~Entry.Remove) | Entry.Add;
					if (Entry.MetaKey != nullptr)
					{
						MetaData.Set(Entry.MetaKey, Entry.MetaValue);
					}
					return true;
				}
			}
			return false;
		}

		// Joins with the separator only between parts: {"Physics", "Collision"} with " " gives
		// "Physics Collision". An empty list gives an empty string.
		std::string JoinValues(const std::vector<std::string>& Values, const char* Separator)
		{
			std::string Result;
			for (const std::string& Value : Values)
			{
				// Tests the text built so far, not the position, so empty values at the front add
				// no leading separator.
				if (!Result.empty())
				{
					Result += Separator;
				}
				Result += Value;
			}
			return Result;
		}

		// Returns the single value of a specifier, or throws when there is none or more than one.
		// The reference points into the specifier, so it is valid only as long as the model's list
		// is left alone. Context is just the word used in the message, such as "property" or
		// "class".
		const std::string& RequireValue(const FSpecifier& Specifier, const char* Context)
		{
			if (!Specifier.bHasValue || Specifier.Values.size() != 1)
			{
				ThrowHeaderError(Specifier.Line, std::string("The ") + Context + " specifier '" + Specifier.Key
						+ "' needs a value ('" + Specifier.Key + "=...')");
			}
			// Relies on ThrowHeaderError not returning: the list holds exactly one element here,
			// which front() needs.
			return Specifier.Values.front();
		}

		// Adds meta=(...) entries; the same key twice with different values is an error.
		void AddMetaEntries(FMetaData& MetaData, const std::vector<FMetaEntry>& Entries)
		{
			// Duplicates are judged against this list alone and not against MetaData, so an entry
			// may replace something already stored there without being reported as a conflict.
			FMetaData Seen;
			for (const FMetaEntry& Entry : Entries)
			{
				if (const std::string* Existing = Seen.Find(Entry.Key))
				{
					if (*Existing != Entry.Value)
					{
						ThrowHeaderError(Entry.Line, "Metadata key '" + Entry.Key + "' is given twice with different values ('"
								+ *Existing + "' and '" + Entry.Value + "')");
					}
					// The same key with the same value again is harmless and is dropped.
					continue;
				}
				Seen.Set(Entry.Key, Entry.Value);
				MetaData.Set(Entry.Key, Entry.Value);
			}
		}

		// Stores the captured comment as the raw text under Comment and the cleaned text under
		// ToolTip. An empty part writes no key, and a suppressed comment writes neither.
		void AddComment(FMetaData& MetaData, const FCommentCapture& Comment, const std::string& KeyPrefix = std::string())
		{
			if (Comment.bIsSuppressed)
			{
				return;
			}
			if (!Comment.Raw.empty())
			{
				MetaData.Set(KeyPrefix + "Comment", Comment.Raw);
			}
			if (!Comment.ToolTip.empty())
			{
				MetaData.Set(KeyPrefix + "ToolTip", Comment.ToolTip);
			}
		}

		// ---- enums ----------------------------------------------------------------------------

		void ResolveEnum(FEnumModel& Enum, const FHeaderModel& Header)
		{
			// Enumerator metadata has no map of its own: it goes into this one too, with the
			// enumerator's name in front of the key.
			FMetaData MetaData;
			AddMetaEntries(MetaData, Enum.Specifiers.Meta);
			bool bIsBlueprintType = false;
			for (const FSpecifier& Specifier : Enum.Specifiers.Specifiers)
			{
				if (Is(Specifier, "BlueprintType"))
				{
					MetaData.Set("BlueprintType", "true");
					bIsBlueprintType = true;
				}
				else if (Is(Specifier, "Flags"))
				{
					// Only marks the model; unlike BlueprintType it leaves no metadata entry.
					Enum.bIsFlags = true;
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown enum specifier '" + Specifier.Key + "'");
				}
			}
			// Checked after the loop because it needs the whole list. The namespaced form is
			// exempt; each other form must spell its underlying type exactly as uint8.
			if (bIsBlueprintType && Enum.CppForm != ECppForm::Namespaced && Enum.UnderlyingType != "uint8")
			{
				ThrowHeaderError(Enum.Line, "BlueprintType enum '" + Enum.Name + "' must have uint8 as its underlying type");
			}
			AddComment(MetaData, Enum.Comment);
			MetaData.Set("ModuleRelativePath", Header.ModuleRelativePath);

			for (const FEnumeratorModel& Enumerator : Enum.Enumerators)
			{
				// Comment first, then UMETA(...), which may replace its ToolTip.
				FMetaData EnumeratorData;
				AddComment(EnumeratorData, Enumerator.Comment);
				FMetaData Explicit;
				AddMetaEntries(Explicit, Enumerator.Meta.Meta);
				for (const FMetaData::FPair& Pair : Explicit.GetPairs())
				{
					EnumeratorData.Set(Pair.first, Pair.second);
				}
				// Set after the UMETA entries, so an explicit Name there cannot replace the
				// qualified name.
				EnumeratorData.Set("Name", Enum.GetQualifiedName(Enumerator));
				for (const FMetaData::FPair& Pair : EnumeratorData.GetPairs())
				{
					// The prefix keeps enumerators apart in the shared map: a comment on Red
					// becomes "Red.Comment" and "Red.ToolTip", and its qualified name is
					// "Red.Name".
					MetaData.Set(Enumerator.Name + "." + Pair.first, Pair.second);
				}
			}
			Enum.MetaData = std::move(MetaData);
		}

		// ---- properties -----------------------------------------------------------------------

		// Property specifiers: the edit and visibility ones (one at most), the Blueprint access ones
		// (one at most) and the rest whose effect is fixed.
		const TFixedSpecifier<uint64_t> PropertyEditSpecifiers[] = {
			{"EditAnywhere", CPF_Edit},
			{"EditInstanceOnly", CPF_Edit | CPF_DisableEditOnTemplate},
			{"EditDefaultsOnly", CPF_Edit | CPF_DisableEditOnInstance},
			{"VisibleAnywhere", CPF_Edit | CPF_EditConst},
			{"VisibleInstanceOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate},
			{"VisibleDefaultsOnly", CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance},
		};
		// ReadOnly carries the visible bit as well, so a test for CPF_BlueprintVisible finds both
		// kinds of access.
		const TFixedSpecifier<uint64_t> PropertyBlueprintSpecifiers[] = {
			{"BlueprintReadWrite", CPF_BlueprintVisible},
			{"BlueprintReadOnly", CPF_BlueprintVisible | CPF_BlueprintReadOnly},
		};
		// These may be combined freely with each other and with the two groups above. Interp sets
		// the edit and visible bits itself but does not count as an edit or access specifier, so
		// it can stand next to EditAnywhere.
		const TFixedSpecifier<uint64_t> PropertyFixedSpecifiers[] = {
			{"Config", CPF_Config},
			{"GlobalConfig", CPF_GlobalConfig | CPF_Config},
			{"Transient", CPF_Transient},
			{"DuplicateTransient", CPF_DuplicateTransient},
			{"TextExportTransient", CPF_TextExportTransient},
			{"NonPIETransient", CPF_NonPIEDuplicateTransient},
			{"NonPIEDuplicateTransient", CPF_NonPIEDuplicateTransient},
			{"Export", CPF_ExportObject},
			{"EditFixedSize", CPF_EditFixedSize},
			{"NoClear", CPF_NoClear},
			{"Instanced", CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference, 0, "EditInline", "true"},
			{"Interp", CPF_Edit | CPF_BlueprintVisible | CPF_Interp},
			{"NonTransactional", CPF_NonTransactional},
			{"BlueprintAssignable", CPF_BlueprintAssignable},
			{"BlueprintCallable", CPF_BlueprintCallable},
			{"BlueprintAuthorityOnly", CPF_BlueprintAuthorityOnly},
			{"AssetRegistrySearchable", CPF_AssetRegistrySearchable},
			{"SimpleDisplay", CPF_SimpleDisplay},
			{"AdvancedDisplay", CPF_AdvancedDisplay},
			{"SaveGame", CPF_SaveGame},
			{"SkipSerialization", CPF_SkipSerialization},
		};

		// Computes the flags, metadata and referenced class of one member. OwnerNameWithoutPrefix
		// is the fallback category. Explicit meta entries are stored first, then the specifiers,
		// and the access check and the fallback follow because they depend on the complete result.
		void ResolveProperty(FPropertyModel& Property, const std::string& OwnerNameWithoutPrefix, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Property.Specifiers.Meta);
			uint64_t Result = 0;
			// These two point into the property's own specifier list, which is not changed while
			// this function runs, so they stay valid after the loop for the later checks and
			// messages.
			const FSpecifier* EditSpecifier = nullptr;
			const FSpecifier* BlueprintSpecifier = nullptr;
			// Records the one specifier allowed from the edit group. It tests only whether one was
			// seen, so repeating the same specifier is an error just like mixing two different
			// ones.
			const auto SetEdit = [&EditSpecifier](const FSpecifier& Specifier) {
				if (EditSpecifier != nullptr)
				{
					ThrowHeaderError(Specifier.Line, "Found more than one edit or visibility specifier ('" + EditSpecifier->Key
							+ "' and '" + Specifier.Key + "'); only one is allowed");
				}
				EditSpecifier = &Specifier;
			};
			const auto SetBlueprint = [&BlueprintSpecifier](const FSpecifier& Specifier) {
				if (BlueprintSpecifier != nullptr)
				{
					ThrowHeaderError(Specifier.Line, "Found more than one Blueprint access specifier ('" + BlueprintSpecifier->Key
							+ "' and '" + Specifier.Key + "'); only one is allowed");
				}
				BlueprintSpecifier = &Specifier;
			};

			for (const FSpecifier& Specifier : Property.Specifiers.Specifiers)
			{
				// Each lookup applies its row as a side effect, so the condition both tests and
				// sets flags. No name appears in more than one of the three tables, so the order
				// of the lookups does not change the result.
				if (ApplyFixedSpecifier(Specifier, PropertyFixedSpecifiers, Result, MetaData))
				{
					continue;
				}
				if (ApplyFixedSpecifier(Specifier, PropertyEditSpecifiers, Result, MetaData))
				{
					SetEdit(Specifier);
				}
				else if (ApplyFixedSpecifier(Specifier, PropertyBlueprintSpecifiers, Result, MetaData))
				{
					SetBlueprint(Specifier);
				}
				else if (Is(Specifier, "BlueprintSetter"))
				{
					// Naming an accessor makes the property visible to Blueprint even without
					// BlueprintReadWrite or BlueprintReadOnly.
					Result |= CPF_BlueprintVisible;
					MetaData.Set("BlueprintSetter", RequireValue(Specifier, "property"));
				}
				else if (Is(Specifier, "BlueprintGetter"))
				{
					Result |= CPF_BlueprintVisible;
					MetaData.Set("BlueprintGetter", RequireValue(Specifier, "property"));
				}
				else if (Is(Specifier, "Category"))
				{
					MetaData.Set("Category", RequireValue(Specifier, "property"));
				}
				else if (Is(Specifier, "Replicated") || Is(Specifier, "ReplicatedUsing") || Is(Specifier, "NotReplicated")
					|| Is(Specifier, "RepRetry"))
				{
					// Replication specifiers are recognised only to give a clearer message than
					// the one for an unknown name.
					ThrowHeaderError(Specifier.Line, "Replication specifier '" + Specifier.Key + "' is not supported by the host");
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown variable specifier '" + Specifier.Key + "'");
				}
			}

			switch (Property.Access)
			{
			case EAccess::Public:
				Result |= CPF_NativeAccessSpecifierPublic;
				break;
			case EAccess::Protected:
				Result |= CPF_NativeAccessSpecifierProtected | CPF_Protected;
				break;
			case EAccess::Private:
				Result |= CPF_NativeAccessSpecifierPrivate;
				break;
			}
			// Has to wait until the loop is over, since the access specifier may stand anywhere in
			// the list. BlueprintGetter and BlueprintSetter do not set BlueprintSpecifier, so this
			// concerns only BlueprintReadWrite and BlueprintReadOnly.
			if (Property.Access == EAccess::Private && BlueprintSpecifier != nullptr)
			{
				const std::string* Allow = MetaData.Find("AllowPrivateAccess");
				// The key must be present, and any value other than "false" in any case grants
				// access.
				if (Allow == nullptr || EqualsIgnoreCase(*Allow, "false"))
				{
					ThrowHeaderError(BlueprintSpecifier->Line, BlueprintSpecifier->Key + " cannot be used on private member '"
							+ Property.Name + "' without meta=(AllowPrivateAccess=\"true\")");
				}
			}

			AddComment(MetaData, Property.Comment);
			// Anything shown in the editor or to Blueprint gets a category. One given as a
			// specifier or inside meta=(...) is kept; otherwise the owner's name is used. A
			// property with neither bit gets no default.
			if (!MetaData.Contains("Category") && (Result & (CPF_Edit | CPF_BlueprintVisible)) != 0)
			{
				MetaData.Set("Category", OwnerNameWithoutPrefix);
			}
			MetaData.Set("ModuleRelativePath", Header.ModuleRelativePath);
			Property.Flags = Result;
			Property.MetaData = std::move(MetaData);
			Property.ReferencedClass = TypeText::FindReferencedClass(Property.TypeTokens);
		}

		// ---- functions ------------------------------------------------------------------------

		void ResolveParam(FParamModel& Param, const FFunctionModel& Function)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Param.Specifiers.Meta);
			for (const FSpecifier& Specifier : Param.Specifiers.Specifiers)
			{
				if (Is(Specifier, "ref"))
				{
					// A const reference is refused too, because "ref" marks an argument the
					// function may write to. The specifier is only checked and adds no flag or
					// metadata.
					if (!Param.bIsReference || Param.bIsConst)
					{
						ThrowHeaderError(Specifier.Line, "UPARAM(ref) needs a non-const reference parameter ('" + Param.Name + "')");
					}
				}
				else if (Is(Specifier, "DisplayName"))
				{
					MetaData.Set("DisplayName", RequireValue(Specifier, "parameter"));
				}
				else if (Is(Specifier, "Required"))
				{
					MetaData.Set("Required", "true");
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown parameter specifier '" + Specifier.Key + "' on '" + Param.Name
							+ "' of function '" + Function.Name + "'");
				}
			}
			// Parameters have no access level of their own, so each gets the public bit.
			uint64_t Result = CPF_Parm | CPF_NativeAccessSpecifierPublic;
			// A return value takes this branch whatever its type, so const and reference add no
			// further flags to it.
			if (Param.bIsReturnValue)
			{
				Result |= CPF_OutParm | CPF_ReturnParm;
			}
			else if (Param.bIsReference)
			{
				// Each reference counts as an out parameter, const ones included. "const FString&
				// Name" therefore gets the out, reference and const bits plus NativeConst, while
				// "const int32 Count" gets only the const bit.
				Result |= CPF_OutParm | CPF_ReferenceParm;
				if (Param.bIsConst)
				{
					Result |= CPF_ConstParm;
					MetaData.Set("NativeConst", "");
				}
			}
			else if (Param.bIsConst)
			{
				Result |= CPF_ConstParm;
			}
			Param.Flags = Result;
			Param.MetaData = std::move(MetaData);
			Param.ReferencedClass = TypeText::FindReferencedClass(Param.TypeTokens);
		}

		// For functions, BlueprintGetter and BlueprintSetter are markers with an empty value,
		// unlike the property specifiers of the same names, which require a function name.
		const TFixedSpecifier<uint32_t> FunctionFixedSpecifiers[] = {
			{"BlueprintCallable", FUNC_BlueprintCallable},
			{"CallInEditor", 0, 0, "CallInEditor", "true"},
			{"BlueprintAuthorityOnly", FUNC_BlueprintAuthorityOnly},
			{"BlueprintCosmetic", FUNC_BlueprintCosmetic},
			{"Exec", FUNC_Exec},
			{"SealedEvent", FUNC_Final},
			{"BlueprintGetter", FUNC_BlueprintCallable | FUNC_BlueprintPure, 0, "BlueprintGetter", ""},
			{"BlueprintSetter", FUNC_BlueprintCallable, 0, "BlueprintSetter", ""},
		};

		// Computes the flags and metadata of one function, then those of its parameters and return
		// value. Class is needed for messages and to find the native body of a
		// BlueprintNativeEvent. The specifier loop settles Function.Kind, and the checks after it
		// depend on that.
		void ResolveFunction(FFunctionModel& Function, const FClassModel& Class, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Function.Specifiers.Meta);
			// Functions start out as native; only BlueprintImplementableEvent loses the bit
			// further down.
			uint32_t Result = FUNC_Native;
			const FSpecifier* EventSpecifier = nullptr;
			bool bIsPure = false;
			for (const FSpecifier& Specifier : Function.Specifiers.Specifiers)
			{
				if (ApplyFixedSpecifier(Specifier, FunctionFixedSpecifiers, Result, MetaData))
				{
					continue;
				}
				if (Is(Specifier, "BlueprintPure"))
				{
					// The value is optional here, so RequireValue runs only if one was written.
					// "BlueprintPure" and "BlueprintPure=true" are pure, "BlueprintPure=false" is
					// merely callable, and more than one value is an error.
					const bool bIsFalse = Specifier.bHasValue && EqualsIgnoreCase(RequireValue(Specifier, "function"), "false");
					if (!bIsFalse)
					{
						Result |= FUNC_BlueprintCallable | FUNC_BlueprintPure;
						bIsPure = true;
					}
					else
					{
						Result |= FUNC_BlueprintCallable;
					}
				}
				else if (Is(Specifier, "BlueprintNativeEvent") || Is(Specifier, "BlueprintImplementableEvent"))
				{
					// Catches the two event kinds together and also the same one given twice.
					if (EventSpecifier != nullptr)
					{
						ThrowHeaderError(Specifier.Line, "Function '" + Function.Name + "' cannot be both '" + EventSpecifier->Key
								+ "' and '" + Specifier.Key + "'");
					}
					EventSpecifier = &Specifier;
					Result |= FUNC_Event | FUNC_BlueprintEvent;
					Function.Kind = Is(Specifier, "BlueprintNativeEvent") ? EFunctionKind::NativeEvent : EFunctionKind::ImplementableEvent;
				}
				else if (Is(Specifier, "Category"))
				{
					MetaData.Set("Category", RequireValue(Specifier, "function"));
				}
				else if (Is(Specifier, "CustomThunk"))
				{
					Function.bHasCustomThunk = true;
					MetaData.Set("CustomThunk", "true");
				}
				else if (Is(Specifier, "Server") || Is(Specifier, "Client") || Is(Specifier, "NetMulticast")
					|| Is(Specifier, "Reliable") || Is(Specifier, "Unreliable") || Is(Specifier, "WithValidation")
					|| Is(Specifier, "ServiceRequest") || Is(Specifier, "ServiceResponse"))
				{
					ThrowHeaderError(Specifier.Line, "Remote procedure call specifier '" + Specifier.Key + "' is not supported by the host");
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown function specifier '" + Specifier.Key + "'");
				}
			}

			const bool bIsEvent = Function.Kind != EFunctionKind::Native;
			const std::string Owner = "'" + Class.Name + "::" + Function.Name + "'";
			if (bIsEvent && Function.bIsStatic)
			{
				ThrowHeaderError(Function.Line, std::string(LexToString(Function.Kind)) + " " + Owner + " cannot be static");
			}
			if (bIsEvent && Function.ReturnValue && Function.ReturnValue->bIsReference)
			{
				ThrowHeaderError(Function.Line, std::string(LexToString(Function.Kind)) + " " + Owner + " cannot return a reference");
			}
			if (Function.Kind == EFunctionKind::NativeEvent)
			{
				const std::string Implementation = Function.Name + "_Implementation";
				// Builds the declaration that the messages below tell the user to write, such as
				// "virtual int32 GetScore_Implementation(float Scale, int32 Count) const;". An
				// empty return type is written as void, and default arguments are left out.
				std::string Signature = "virtual " + (Function.ReturnTypeText.empty() ? std::string("void") : Function.ReturnTypeText)
					+ " " + Implementation + "(";
				for (size_t Index = 0; Index < Function.Params.size(); ++Index)
				{
					Signature += (Index > 0 ? ", " : "") + Function.Params[Index].TypeText + " " + Function.Params[Index].Name;
				}
				Signature += Function.bIsConst ? ") const;" : ");";
				if (Function.bIsVirtual)
				{
					ThrowHeaderError(Function.Line, "BlueprintNativeEvent " + Owner + " must not be declared virtual; declare its body '"
							+ Signature + "' instead");
				}
				if (Function.bHasBody)
				{
					ThrowHeaderError(Function.Line, "BlueprintNativeEvent " + Owner
							+ " must not have a body here (the generated code defines it); write the body in " + Implementation);
				}
				// The search goes by name only; the parameters are not compared here.
				if (!Class.DeclaresFunction(Implementation))
				{
					ThrowHeaderError(Function.Line, "BlueprintNativeEvent " + Owner + " has no native body: declare '" + Signature
							+ "' in the class and define it in the module's source");
				}
			}
			if (Function.Kind == EFunctionKind::ImplementableEvent)
			{
				if (Function.bIsVirtual)
				{
					ThrowHeaderError(Function.Line, "BlueprintImplementableEvent " + Owner + " must not be declared virtual");
				}
				if (Function.bHasBody)
				{
					ThrowHeaderError(Function.Line, "BlueprintImplementableEvent " + Owner
							+ " must not have a body (the generated code defines it)");
				}
				// The event has no C++ body of its own, so the bit set at the start is taken back.
				Result &= ~FUNC_Native;
			}
			if (Function.bHasCustomThunk && Function.Kind == EFunctionKind::ImplementableEvent)
			{
				ThrowHeaderError(Function.Line, "BlueprintImplementableEvent " + Owner + " cannot have a CustomThunk");
			}

			switch (Function.Access)
			{
			case EAccess::Public:
				Result |= FUNC_Public;
				break;
			case EAccess::Protected:
				Result |= FUNC_Protected;
				break;
			case EAccess::Private:
				Result |= FUNC_Private;
				break;
			}
			// A function that cannot be overridden is final: static ones, and plain ones that are
			// not virtual. Events stay open unless SealedEvent has already added the bit in the
			// loop.
			if (Function.bIsStatic)
			{
				Result |= FUNC_Static | FUNC_Final;
			}
			else if (!Function.bIsVirtual && !bIsEvent)
			{
				Result |= FUNC_Final;
			}
			if (Function.bIsConst)
			{
				Result |= FUNC_Const;
			}

			for (FParamModel& Param : Function.Params)
			{
				ResolveParam(Param, Function);
				if (!Param.DefaultValue.empty())
				{
					// Defaults are stored on the function and not on the parameter. A parameter
					// Scale whose default is 1.5f gives "CPP_Default_Scale" the value "1.500000".
					MetaData.Set("CPP_Default_" + Param.Name, FormatDefaultArgument(Param.DefaultValue));
				}
			}
			if (Function.ReturnValue)
			{
				ResolveParam(*Function.ReturnValue, Function);
			}
			// A pure function without any result would be of no use to a caller. A reference that
			// is not const counts as output; a const one is input only. The functions marked
			// BlueprintGetter do not pass through this check, because bIsPure is set by
			// BlueprintPure alone.
			if (bIsPure && !Function.ReturnValue)
			{
				bool bHasOutput = false;
				for (const FParamModel& Param : Function.Params)
				{
					bHasOutput = bHasOutput || (Param.bIsReference && !Param.bIsConst);
				}
				if (!bHasOutput)
				{
					ThrowHeaderError(Function.Line, "BlueprintPure function " + Owner + " must return a value or have an output parameter");
				}
			}

			AddComment(MetaData, Function.Comment);
			MetaData.Set("ModuleRelativePath", Header.ModuleRelativePath);
			Function.Flags = Result;
			Function.MetaData = std::move(MetaData);
		}

		// ---- structs and classes --------------------------------------------------------------

		const TFixedSpecifier<uint32_t> StructFixedSpecifiers[] = {
			{"BlueprintType", 0, 0, "BlueprintType", "true"},
			{"Atomic", STRUCT_Atomic},
			{"Immutable", STRUCT_Atomic | STRUCT_Immutable},
			{"NoExport", STRUCT_NoExport},
		};

		// The struct's own flags and metadata are finished before its properties are resolved.
		// Unlike a class, a struct has no specifiers beyond its table, so a name missing there is
		// an error at once.
		void ResolveStruct(FStructModel& Struct, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Struct.Specifiers.Meta);
			uint32_t Result = STRUCT_Native;
			for (const FSpecifier& Specifier : Struct.Specifiers.Specifiers)
			{
				if (!ApplyFixedSpecifier(Specifier, StructFixedSpecifiers, Result, MetaData))
				{
					ThrowHeaderError(Specifier.Line, "Unknown struct specifier '" + Specifier.Key + "'");
				}
			}
			// The flag comes from the export macro in the declaration, not from a specifier.
			if (!Struct.ApiMacro.empty())
			{
				Result |= STRUCT_RequiredAPI;
			}
			AddComment(MetaData, Struct.Comment);
			MetaData.Set("ModuleRelativePath", Header.ModuleRelativePath);
			Struct.Flags = Result;
			Struct.MetaData = std::move(MetaData);
			for (FPropertyModel& Property : Struct.Properties)
			{
				ResolveProperty(Property, Struct.GetNameWithoutPrefix(), Header);
			}
		}

		// Rows with a value in the third column cancel a bit that an earlier specifier set.
		// "Deprecated, Placeable" therefore keeps the deprecated bit but drops not-placeable,
		// while the reverse order keeps both.
		const TFixedSpecifier<uint32_t> ClassFixedSpecifiers[] = {
			{"BlueprintType", 0, 0, "BlueprintType", "true"},
			{"DefaultConfig", CLASS_DefaultConfig},
			{"GlobalUserConfig", CLASS_GlobalUserConfig},
			{"ProjectUserConfig", CLASS_ProjectUserConfig},
			{"PerObjectConfig", CLASS_PerObjectConfig},
			{"ConfigDoNotCheckDefaults", CLASS_ConfigDoNotCheckDefaults},
			{"Abstract", CLASS_Abstract},
			{"Transient", CLASS_Transient},
			{"NonTransient", 0, CLASS_Transient},
			{"Const", CLASS_Const},
			{"Deprecated", CLASS_Deprecated | CLASS_NotPlaceable},
			{"NotPlaceable", CLASS_NotPlaceable},
			{"Placeable", 0, CLASS_NotPlaceable},
			{"EditInlineNew", CLASS_EditInlineNew},
			{"NotEditInlineNew", 0, CLASS_EditInlineNew},
			{"DefaultToInstanced", CLASS_DefaultToInstanced},
			{"CollapseCategories", CLASS_CollapseCategories},
			{"DontCollapseCategories", 0, CLASS_CollapseCategories},
			{"MinimalAPI", CLASS_MinimalAPI},
			{"NoExport", CLASS_NoExport},
			{"Intrinsic", CLASS_Intrinsic},
			{"HideDropDown", CLASS_HideDropDown},
			{"Hidden", CLASS_Hidden},
			{"CustomConstructor", CLASS_CustomConstructor},
			{"AdvancedClassDisplay", 0, 0, "AdvancedClassDisplay", "true"},
			{"ComponentWrapperClass", 0, 0, "IgnoreCategoryKeywordsInSubclasses", "true"},
			{"ConversionRoot", 0, 0, "IsConversionRoot", "true"},
			{"Experimental", 0, 0, "DevelopmentStatus", "Experimental"},
			{"EarlyAccessPreview", 0, 0, "DevelopmentStatus", "EarlyAccess"},
			{"DependsOn", 0}, // an ordering hint of older engines; nothing to do
		};

		// Resolves the class itself first, then its properties and functions. Specifiers apply in
		// the order written, except for the category lists, which are collected and evaluated
		// after the loop.
		void ResolveClass(FClassModel& Class, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Class.Specifiers.Meta);
			// Interfaces are abstract without having to say so. The result holds only what this
			// declaration states, not what a parent class contributes.
			uint32_t Result = Class.bIsInterface ? (CLASS_Interface | CLASS_Abstract) : 0;
			std::vector<std::string> HideCategories;
			std::vector<std::string> ShowCategories;
			for (const FSpecifier& Specifier : Class.Specifiers.Specifiers)
			{
				if (ApplyFixedSpecifier(Specifier, ClassFixedSpecifiers, Result, MetaData))
				{
					continue;
				}
				if (Is(Specifier, "Blueprintable"))
				{
					MetaData.Set("IsBlueprintBase", "true");
					MetaData.Set("BlueprintType", "true");
				}
				else if (Is(Specifier, "NotBlueprintable"))
				{
					MetaData.Set("IsBlueprintBase", "false");
					// Only undoes what came earlier: "BlueprintType, NotBlueprintable" ends
					// without BlueprintType, but "NotBlueprintable, BlueprintType" keeps it.
					MetaData.Remove("BlueprintType");
				}
				else if (Is(Specifier, "NotBlueprintType"))
				{
					MetaData.Set("NotBlueprintType", "true");
					MetaData.Remove("BlueprintType");
				}
				else if (Is(Specifier, "Config"))
				{
					Class.ConfigName = RequireValue(Specifier, "class");
					Result |= CLASS_Config;
				}
				else if (Is(Specifier, "ClassGroup"))
				{
					if (Specifier.Values.empty())
					{
						// Called only for its error: with no values its size check fails and it
						// throws. Several values are allowed for this specifier, so its result is
						// not used.
						RequireValue(Specifier, "class");
					}
					MetaData.Set("ClassGroupNames", JoinValues(Specifier.Values, " "));
				}
				else if (Is(Specifier, "HideCategories"))
				{
					// Appended and not assigned, so several HideCategories specifiers in one list
					// add up.
					HideCategories.insert(HideCategories.end(), Specifier.Values.begin(), Specifier.Values.end());
				}
				else if (Is(Specifier, "ShowCategories"))
				{
					ShowCategories.insert(ShowCategories.end(), Specifier.Values.begin(), Specifier.Values.end());
				}
				else if (Is(Specifier, "HideFunctions"))
				{
					MetaData.Set("HideFunctions", JoinValues(Specifier.Values, " "));
				}
				else if (Is(Specifier, "AutoExpandCategories"))
				{
					MetaData.Set("AutoExpandCategories", JoinValues(Specifier.Values, " "));
				}
				else if (Is(Specifier, "AutoCollapseCategories"))
				{
					MetaData.Set("AutoCollapseCategories", JoinValues(Specifier.Values, " "));
				}
				else if (Is(Specifier, "Within"))
				{
					Class.WithinClass = RequireValue(Specifier, "class");
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown class specifier '" + Specifier.Key + "'");
				}
			}
			// The class's own hidden categories; the object system merges the parents' lists.
			std::vector<std::string> Hidden;
			// Removes what the same class also shows, whichever of the two was written first.
			// HideCategories=(Physics, Collision) with ShowCategories=(physics) leaves
			// "Collision".
			for (const std::string& Category : HideCategories)
			{
				bool bIsShown = false;
				for (const std::string& Shown : ShowCategories)
				{
					bIsShown = bIsShown || EqualsIgnoreCase(Shown, Category);
				}
				if (!bIsShown)
				{
					Hidden.push_back(Category);
				}
			}
			// With nothing left to hide, no HideCategories entry is added here.
			if (!Hidden.empty())
			{
				MetaData.Set("HideCategories", JoinValues(Hidden, " "));
			}
			AddComment(MetaData, Class.Comment);
			MetaData.Set("IncludePath", Header.IncludePath);
			MetaData.Set("ModuleRelativePath", Header.ModuleRelativePath);
			Class.OwnFlags = Result;
			Class.MetaData = std::move(MetaData);

			for (FPropertyModel& Property : Class.Properties)
			{
				ResolveProperty(Property, Class.GetNameWithoutPrefix(), Header);
			}
			for (FFunctionModel& Function : Class.Functions)
			{
				ResolveFunction(Function, Class, Header);
			}
		}

		// Tells whether Text is a plain decimal literal. bOutIsFloat means something only when the
		// result is true, since it may already be set when a later character fails. Hexadecimal
		// numbers and suffixes such as "u" are not accepted, so the caller leaves them as written.
		bool IsNumber(const std::string& Text, bool& bOutIsFloat)
		{
			bOutIsFloat = false;
			if (Text.empty())
			{
				return false;
			}
			size_t Index = (Text[0] == '-' || Text[0] == '+') ? 1 : 0;
			bool bHasDigit = false;
			for (; Index < Text.size(); ++Index)
			{
				const char C = Text[Index];
				if (C >= '0' && C <= '9')
				{
					bHasDigit = true;
				}
				else if (C == '.' || C == 'e' || C == 'E')
				{
					// A point or an exponent makes it a float, so "1e3" is one and "1000" is not.
					bOutIsFloat = true;
				}
				else if ((C == 'f' || C == 'F') && Index + 1 == Text.size() && bOutIsFloat)
				{
				}
				else if ((C == '-' || C == '+') && (Text[Index - 1] == 'e' || Text[Index - 1] == 'E'))
				{
				}
				else
				{
					return false;
				}
			}
			// Rejects text with no digit at all, such as "-" or ".".
			return bHasDigit;
		}
	} // namespace

	// Converts the C++ text of a default argument into the form stored in metadata. The order of
	// the steps matters: the TEXT wrapper comes off before the quotes are looked at, and a string
	// literal returns before the null and number tests, so "NULL" in quotes stays the word NULL.
	// Text that fits no case is returned unchanged.
	std::string FormatDefaultArgument(const std::string& CppDefault)
	{
		std::string Text = CppDefault;
		// Eight characters is the shortest complete form, TEXT("").
		if (Text.size() >= 8 && Text.compare(0, 5, "TEXT(") == 0 && Text.back() == ')')
		{
			// Drops the five characters in front and the closing parenthesis: TEXT("Hi") has 10
			// characters, so the 4 from position 5 remain, which are "Hi" with its quotes.
			Text = Text.substr(5, Text.size() - 6);
		}
		if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
		{
			// Only the outer quotes are removed; escape sequences inside stay as they were
			// written.
			return Text.substr(1, Text.size() - 2);
		}
		if (Text == "nullptr" || Text == "NULL")
		{
			return "None";
		}
		bool bIsFloat = false;
		if (IsNumber(Text, bIsFloat))
		{
			if (!bIsFloat)
			{
				return Text;
			}
			char Buffer[64];
			// Gives floats one uniform spelling with six decimals. strtod stops at the "f" suffix,
			// so "0.5f" becomes "0.500000".
			std::snprintf(Buffer, sizeof(Buffer), "%f", std::strtod(Text.c_str(), nullptr));
			return Buffer;
		}
		// An enumerator (EEnum::Value) keeps only its name.
		const size_t Scope = Text.rfind("::");
		// Requires the E prefix followed by a capital letter, so "EColor::Red" becomes "Red" while
		// "FVector::ZeroVector" stays whole. The excluded characters keep calls, templates and
		// longer expressions from being cut in the middle.
		if (Scope != std::string::npos && Text.size() > 2 && Text[0] == 'E' && Text[1] >= 'A' && Text[1] <= 'Z'
			&& Text.find_first_of("()<>, ") == std::string::npos)
		{
			return Text.substr(Scope + 2);
		}
		return Text;
	}

	// Entry point of this stage; it expects a model that the parser has already filled.
	void ResolveSpecifiers(FHeaderModel& Model)
	{
		for (FDelegateModel& Delegate : Model.Delegates)
		{
			// A delegate is described by a function signature but does not go through
			// ResolveFunction: it has no specifiers to apply here, and its flags follow entirely
			// from whether it is multicast.
			FFunctionModel& Signature = Delegate.Signature;
			for (FParamModel& Param : Signature.Params)
			{
				ResolveParam(Param, Signature);
			}
			if (Signature.ReturnValue)
			{
				ResolveParam(*Signature.ReturnValue, Signature);
			}
			Signature.Flags = FUNC_Public | FUNC_Delegate | (Delegate.bIsMulticast ? FUNC_MulticastDelegate : 0u);
			FMetaData MetaData;
			AddComment(MetaData, Delegate.Comment);
			MetaData.Set("ModuleRelativePath", Model.ModuleRelativePath);
			Signature.MetaData = std::move(MetaData);
		}
		for (FEnumModel& Enum : Model.Enums)
		{
			ResolveEnum(Enum, Model);
		}
		for (FStructModel& Struct : Model.Structs)
		{
			ResolveStruct(Struct, Model);
		}
		for (FClassModel& Class : Model.Classes)
		{
			ResolveClass(Class, Model);
		}
	}
} // namespace HeaderTool
