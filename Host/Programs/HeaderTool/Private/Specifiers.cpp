#include "Specifiers.h"

#include "Diagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace HeaderTool
{
	namespace
	{
		using namespace Flags;

		bool Is(const FSpecifier& Specifier, const char* Name)
		{
			return EqualsIgnoreCase(Specifier.Key, Name);
		}

		std::string JoinValues(const std::vector<std::string>& Values, const char* Separator)
		{
			std::string Result;
			for (const std::string& Value : Values)
			{
				if (!Result.empty())
				{
					Result += Separator;
				}
				Result += Value;
			}
			return Result;
		}

		const std::string& RequireValue(const FSpecifier& Specifier, const char* Context)
		{
			if (!Specifier.bHasValue || Specifier.Values.size() != 1)
			{
				ThrowHeaderError(Specifier.Line, std::string("The ") + Context + " specifier '" + Specifier.Key
						+ "' needs a value ('" + Specifier.Key + "=...')");
			}
			return Specifier.Values.front();
		}

		// Adds meta=(...) entries; the same key twice with different values is an error.
		void AddMetaEntries(FMetaData& MetaData, const std::vector<FMetaEntry>& Entries)
		{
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
					continue;
				}
				Seen.Set(Entry.Key, Entry.Value);
				MetaData.Set(Entry.Key, Entry.Value);
			}
		}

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
					Enum.bIsFlags = true;
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown enum specifier '" + Specifier.Key + "'");
				}
			}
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
				EnumeratorData.Set("Name", Enum.GetQualifiedName(Enumerator));
				for (const FMetaData::FPair& Pair : EnumeratorData.GetPairs())
				{
					MetaData.Set(Enumerator.Name + "." + Pair.first, Pair.second);
				}
			}
			Enum.MetaData = std::move(MetaData);
		}

		// ---- properties -----------------------------------------------------------------------

		void ResolveProperty(FPropertyModel& Property, const std::string& OwnerNameWithoutPrefix, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Property.Specifiers.Meta);
			uint64_t Result = 0;
			const FSpecifier* EditSpecifier = nullptr;
			const FSpecifier* BlueprintSpecifier = nullptr;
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
				if (Is(Specifier, "EditAnywhere"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit;
				}
				else if (Is(Specifier, "EditInstanceOnly"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit | CPF_DisableEditOnTemplate;
				}
				else if (Is(Specifier, "EditDefaultsOnly"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit | CPF_DisableEditOnInstance;
				}
				else if (Is(Specifier, "VisibleAnywhere"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit | CPF_EditConst;
				}
				else if (Is(Specifier, "VisibleInstanceOnly"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate;
				}
				else if (Is(Specifier, "VisibleDefaultsOnly"))
				{
					SetEdit(Specifier);
					Result |= CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance;
				}
				else if (Is(Specifier, "BlueprintReadWrite"))
				{
					SetBlueprint(Specifier);
					Result |= CPF_BlueprintVisible;
				}
				else if (Is(Specifier, "BlueprintReadOnly"))
				{
					SetBlueprint(Specifier);
					Result |= CPF_BlueprintVisible | CPF_BlueprintReadOnly;
				}
				else if (Is(Specifier, "BlueprintSetter"))
				{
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
				else if (Is(Specifier, "Config"))
				{
					Result |= CPF_Config;
				}
				else if (Is(Specifier, "GlobalConfig"))
				{
					Result |= CPF_GlobalConfig | CPF_Config;
				}
				else if (Is(Specifier, "Transient"))
				{
					Result |= CPF_Transient;
				}
				else if (Is(Specifier, "DuplicateTransient"))
				{
					Result |= CPF_DuplicateTransient;
				}
				else if (Is(Specifier, "TextExportTransient"))
				{
					Result |= CPF_TextExportTransient;
				}
				else if (Is(Specifier, "NonPIETransient") || Is(Specifier, "NonPIEDuplicateTransient"))
				{
					Result |= CPF_NonPIEDuplicateTransient;
				}
				else if (Is(Specifier, "Export"))
				{
					Result |= CPF_ExportObject;
				}
				else if (Is(Specifier, "EditFixedSize"))
				{
					Result |= CPF_EditFixedSize;
				}
				else if (Is(Specifier, "NoClear"))
				{
					Result |= CPF_NoClear;
				}
				else if (Is(Specifier, "Instanced"))
				{
					Result |= CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference;
					MetaData.Set("EditInline", "true");
				}
				else if (Is(Specifier, "Interp"))
				{
					Result |= CPF_Edit | CPF_BlueprintVisible | CPF_Interp;
				}
				else if (Is(Specifier, "NonTransactional"))
				{
					Result |= CPF_NonTransactional;
				}
				else if (Is(Specifier, "BlueprintAssignable"))
				{
					Result |= CPF_BlueprintAssignable;
				}
				else if (Is(Specifier, "BlueprintCallable"))
				{
					Result |= CPF_BlueprintCallable;
				}
				else if (Is(Specifier, "BlueprintAuthorityOnly"))
				{
					Result |= CPF_BlueprintAuthorityOnly;
				}
				else if (Is(Specifier, "AssetRegistrySearchable"))
				{
					Result |= CPF_AssetRegistrySearchable;
				}
				else if (Is(Specifier, "SimpleDisplay"))
				{
					Result |= CPF_SimpleDisplay;
				}
				else if (Is(Specifier, "AdvancedDisplay"))
				{
					Result |= CPF_AdvancedDisplay;
				}
				else if (Is(Specifier, "SaveGame"))
				{
					Result |= CPF_SaveGame;
				}
				else if (Is(Specifier, "SkipSerialization"))
				{
					Result |= CPF_SkipSerialization;
				}
				else if (Is(Specifier, "Replicated") || Is(Specifier, "ReplicatedUsing") || Is(Specifier, "NotReplicated")
					|| Is(Specifier, "RepRetry"))
				{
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
			if (Property.Access == EAccess::Private && BlueprintSpecifier != nullptr)
			{
				const std::string* Allow = MetaData.Find("AllowPrivateAccess");
				if (Allow == nullptr || EqualsIgnoreCase(*Allow, "false"))
				{
					ThrowHeaderError(BlueprintSpecifier->Line, BlueprintSpecifier->Key + " cannot be used on private member '"
							+ Property.Name + "' without meta=(AllowPrivateAccess=\"true\")");
				}
			}

			AddComment(MetaData, Property.Comment);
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
			uint64_t Result = CPF_Parm | CPF_NativeAccessSpecifierPublic;
			if (Param.bIsReturnValue)
			{
				Result |= CPF_OutParm | CPF_ReturnParm;
			}
			else if (Param.bIsReference)
			{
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

		void ResolveFunction(FFunctionModel& Function, const FClassModel& Class, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Function.Specifiers.Meta);
			uint32_t Result = FUNC_Native;
			const FSpecifier* EventSpecifier = nullptr;
			bool bIsPure = false;
			for (const FSpecifier& Specifier : Function.Specifiers.Specifiers)
			{
				if (Is(Specifier, "BlueprintCallable"))
				{
					Result |= FUNC_BlueprintCallable;
				}
				else if (Is(Specifier, "BlueprintPure"))
				{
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
					if (EventSpecifier != nullptr)
					{
						ThrowHeaderError(Specifier.Line, "Function '" + Function.Name + "' cannot be both '" + EventSpecifier->Key
								+ "' and '" + Specifier.Key + "'");
					}
					EventSpecifier = &Specifier;
					Result |= FUNC_Event | FUNC_BlueprintEvent;
					Function.Kind = Is(Specifier, "BlueprintNativeEvent") ? EFunctionKind::NativeEvent : EFunctionKind::ImplementableEvent;
				}
				else if (Is(Specifier, "CallInEditor"))
				{
					MetaData.Set("CallInEditor", "true");
				}
				else if (Is(Specifier, "Category"))
				{
					MetaData.Set("Category", RequireValue(Specifier, "function"));
				}
				else if (Is(Specifier, "BlueprintAuthorityOnly"))
				{
					Result |= FUNC_BlueprintAuthorityOnly;
				}
				else if (Is(Specifier, "BlueprintCosmetic"))
				{
					Result |= FUNC_BlueprintCosmetic;
				}
				else if (Is(Specifier, "Exec"))
				{
					Result |= FUNC_Exec;
				}
				else if (Is(Specifier, "SealedEvent"))
				{
					Result |= FUNC_Final;
				}
				else if (Is(Specifier, "CustomThunk"))
				{
					Function.bHasCustomThunk = true;
					MetaData.Set("CustomThunk", "true");
				}
				else if (Is(Specifier, "BlueprintGetter"))
				{
					Result |= FUNC_BlueprintCallable | FUNC_BlueprintPure;
					MetaData.Set("BlueprintGetter", "");
				}
				else if (Is(Specifier, "BlueprintSetter"))
				{
					Result |= FUNC_BlueprintCallable;
					MetaData.Set("BlueprintSetter", "");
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
					MetaData.Set("CPP_Default_" + Param.Name, FormatDefaultArgument(Param.DefaultValue));
				}
			}
			if (Function.ReturnValue)
			{
				ResolveParam(*Function.ReturnValue, Function);
			}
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

		void ResolveStruct(FStructModel& Struct, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Struct.Specifiers.Meta);
			uint32_t Result = STRUCT_Native;
			for (const FSpecifier& Specifier : Struct.Specifiers.Specifiers)
			{
				if (Is(Specifier, "BlueprintType"))
				{
					MetaData.Set("BlueprintType", "true");
				}
				else if (Is(Specifier, "Atomic"))
				{
					Result |= STRUCT_Atomic;
				}
				else if (Is(Specifier, "Immutable"))
				{
					Result |= STRUCT_Atomic | STRUCT_Immutable;
				}
				else if (Is(Specifier, "NoExport"))
				{
					Result |= STRUCT_NoExport;
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown struct specifier '" + Specifier.Key + "'");
				}
			}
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

		void ResolveClass(FClassModel& Class, const FHeaderModel& Header)
		{
			FMetaData MetaData;
			AddMetaEntries(MetaData, Class.Specifiers.Meta);
			uint32_t Result = Class.bIsInterface ? (CLASS_Interface | CLASS_Abstract) : 0;
			std::vector<std::string> HideCategories;
			std::vector<std::string> ShowCategories;
			const auto AddFlag = [&Result](uint32_t Flag) { Result |= Flag; };
			const auto RemoveFlag = [&Result](uint32_t Flag) { Result &= ~Flag; };

			for (const FSpecifier& Specifier : Class.Specifiers.Specifiers)
			{
				if (Is(Specifier, "Blueprintable"))
				{
					MetaData.Set("IsBlueprintBase", "true");
					MetaData.Set("BlueprintType", "true");
				}
				else if (Is(Specifier, "NotBlueprintable"))
				{
					MetaData.Set("IsBlueprintBase", "false");
					MetaData.Remove("BlueprintType");
				}
				else if (Is(Specifier, "BlueprintType"))
				{
					MetaData.Set("BlueprintType", "true");
				}
				else if (Is(Specifier, "NotBlueprintType"))
				{
					MetaData.Set("NotBlueprintType", "true");
					MetaData.Remove("BlueprintType");
				}
				else if (Is(Specifier, "Config"))
				{
					Class.ConfigName = RequireValue(Specifier, "class");
					AddFlag(CLASS_Config);
				}
				else if (Is(Specifier, "DefaultConfig"))
				{
					AddFlag(CLASS_DefaultConfig);
				}
				else if (Is(Specifier, "GlobalUserConfig"))
				{
					AddFlag(CLASS_GlobalUserConfig);
				}
				else if (Is(Specifier, "ProjectUserConfig"))
				{
					AddFlag(CLASS_ProjectUserConfig);
				}
				else if (Is(Specifier, "PerObjectConfig"))
				{
					AddFlag(CLASS_PerObjectConfig);
				}
				else if (Is(Specifier, "ConfigDoNotCheckDefaults"))
				{
					AddFlag(CLASS_ConfigDoNotCheckDefaults);
				}
				else if (Is(Specifier, "Abstract"))
				{
					AddFlag(CLASS_Abstract);
				}
				else if (Is(Specifier, "Transient"))
				{
					AddFlag(CLASS_Transient);
				}
				else if (Is(Specifier, "NonTransient"))
				{
					RemoveFlag(CLASS_Transient);
				}
				else if (Is(Specifier, "Const"))
				{
					AddFlag(CLASS_Const);
				}
				else if (Is(Specifier, "Deprecated"))
				{
					AddFlag(CLASS_Deprecated | CLASS_NotPlaceable);
				}
				else if (Is(Specifier, "NotPlaceable"))
				{
					AddFlag(CLASS_NotPlaceable);
				}
				else if (Is(Specifier, "Placeable"))
				{
					RemoveFlag(CLASS_NotPlaceable);
				}
				else if (Is(Specifier, "EditInlineNew"))
				{
					AddFlag(CLASS_EditInlineNew);
				}
				else if (Is(Specifier, "NotEditInlineNew"))
				{
					RemoveFlag(CLASS_EditInlineNew);
				}
				else if (Is(Specifier, "DefaultToInstanced"))
				{
					AddFlag(CLASS_DefaultToInstanced);
				}
				else if (Is(Specifier, "CollapseCategories"))
				{
					AddFlag(CLASS_CollapseCategories);
				}
				else if (Is(Specifier, "DontCollapseCategories"))
				{
					RemoveFlag(CLASS_CollapseCategories);
				}
				else if (Is(Specifier, "MinimalAPI"))
				{
					AddFlag(CLASS_MinimalAPI);
				}
				else if (Is(Specifier, "NoExport"))
				{
					AddFlag(CLASS_NoExport);
				}
				else if (Is(Specifier, "Intrinsic"))
				{
					AddFlag(CLASS_Intrinsic);
				}
				else if (Is(Specifier, "HideDropDown"))
				{
					AddFlag(CLASS_HideDropDown);
				}
				else if (Is(Specifier, "Hidden"))
				{
					AddFlag(CLASS_Hidden);
				}
				else if (Is(Specifier, "CustomConstructor"))
				{
					AddFlag(CLASS_CustomConstructor);
				}
				else if (Is(Specifier, "ClassGroup"))
				{
					if (Specifier.Values.empty())
					{
						RequireValue(Specifier, "class");
					}
					MetaData.Set("ClassGroupNames", JoinValues(Specifier.Values, " "));
				}
				else if (Is(Specifier, "HideCategories"))
				{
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
				else if (Is(Specifier, "AdvancedClassDisplay"))
				{
					MetaData.Set("AdvancedClassDisplay", "true");
				}
				else if (Is(Specifier, "ComponentWrapperClass"))
				{
					MetaData.Set("IgnoreCategoryKeywordsInSubclasses", "true");
				}
				else if (Is(Specifier, "ConversionRoot"))
				{
					MetaData.Set("IsConversionRoot", "true");
				}
				else if (Is(Specifier, "Experimental"))
				{
					MetaData.Set("DevelopmentStatus", "Experimental");
				}
				else if (Is(Specifier, "EarlyAccessPreview"))
				{
					MetaData.Set("DevelopmentStatus", "EarlyAccess");
				}
				else if (Is(Specifier, "Within"))
				{
					Class.WithinClass = RequireValue(Specifier, "class");
				}
				else if (Is(Specifier, "DependsOn"))
				{
					// Ordering hint of older engines; nothing to do.
				}
				else
				{
					ThrowHeaderError(Specifier.Line, "Unknown class specifier '" + Specifier.Key + "'");
				}
			}
			// The class's own hidden categories; the object system merges the parents' lists.
			std::vector<std::string> Hidden;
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
			return bHasDigit;
		}
	} // namespace

	std::string FormatDefaultArgument(const std::string& CppDefault)
	{
		std::string Text = CppDefault;
		if (Text.size() >= 8 && Text.compare(0, 5, "TEXT(") == 0 && Text.back() == ')')
		{
			Text = Text.substr(5, Text.size() - 6);
		}
		if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"')
		{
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
			std::snprintf(Buffer, sizeof(Buffer), "%f", std::strtod(Text.c_str(), nullptr));
			return Buffer;
		}
		// An enumerator (EEnum::Value) keeps only its name.
		const size_t Scope = Text.rfind("::");
		if (Scope != std::string::npos && Text.size() > 2 && Text[0] == 'E' && Text[1] >= 'A' && Text[1] <= 'Z'
			&& Text.find_first_of("()<>, ") == std::string::npos)
		{
			return Text.substr(Scope + 2);
		}
		return Text;
	}

	void ResolveSpecifiers(FHeaderModel& Model)
	{
		for (FDelegateModel& Delegate : Model.Delegates)
		{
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
