/*
 * Keeps the registries of class layouts and property type layouts together with the list of
 * details views the module has made. The module's methods are thin wrappers around State, which
 * the module owns from constructor to destructor. Views are held weakly, and GetOpenViews prunes
 * the dead ones whenever a notification or a lookup walks them. Registering a layout refreshes no
 * view by itself; NotifyCustomizationModuleChanged does that. Shutdown detaches the open views
 * before it clears the lists.
 */
#include "PropertyEditorModule.h"

#include "DetailWidgetRow.h"
#include "IDetailsView.h"
#include "Modules/ModuleManager.h"
#include "ObjectDetails.h"
#include "PropertyEditorModuleState.h"
#include "SDetailsView.h"

const float FDetailWidgetRow::DefaultValueMinWidth = 125.0f;
const float FDetailWidgetRow::DefaultValueMaxWidth = 125.0f;

// The result points into ClassLayouts, so it must not be kept across a registration or removal,
// either of which can move the elements.
const FClassLayoutRegistration* FPropertyEditorModuleState::FindClassLayout(FName ClassName) const
{
	const int32 Index = FindClassLayoutIndex(ClassName);
	return Index == INDEX_NONE ? nullptr : &ClassLayouts[Index];
}

// The first match is the sole one, because RegisterCustomClassLayout replaces an existing entry
// instead of adding a second of the same name.
int32 FPropertyEditorModuleState::FindClassLayoutIndex(FName ClassName) const
{
	for (int32 Index = 0; Index < ClassLayouts.Num(); ++Index)
	{
		if (ClassLayouts[Index].ClassName == ClassName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// The reference points into List and holds until the list next grows or shrinks.
FPropertyTypeLayoutRegistrations& FindOrAddPropertyTypeLayouts(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName)
{
	for (FPropertyTypeLayoutRegistrations& Registrations : List)
	{
		if (Registrations.TypeName == TypeName)
		{
			return Registrations;
		}
	}
	FPropertyTypeLayoutRegistrations& Added = List.AddDefaulted_GetRef();
	Added.TypeName = TypeName;
	return Added;
}

const FPropertyTypeLayoutRegistrations* FindPropertyTypeLayouts(const TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName)
{
	for (const FPropertyTypeLayoutRegistrations& Registrations : List)
	{
		if (Registrations.TypeName == TypeName)
		{
			return &Registrations;
		}
	}
	return nullptr;
}

// Identifiers are compared as pointers, so the same identifier object is needed to replace a
// registration. Null is a key like the others, which gives a type at most one registration without
// an identifier.
void SetPropertyTypeLayout(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName,
	FOnGetPropertyTypeCustomizationInstance Factory, const TSharedPtr<IPropertyTypeIdentifier>& Identifier)
{
	FPropertyTypeLayoutRegistrations& Registrations = FindOrAddPropertyTypeLayouts(List, TypeName);
	for (FPropertyTypeLayoutRegistration& Layout : Registrations.Layouts)
	{
		if (Layout.Identifier == Identifier)
		{
			Layout.Factory = MoveTemp(Factory);
			return;
		}
	}
	Registrations.Layouts.Add(FPropertyTypeLayoutRegistration{MoveTemp(Factory), Identifier});
}

void RemovePropertyTypeLayout(TArray<FPropertyTypeLayoutRegistrations>& List, FName TypeName,
	const TSharedPtr<IPropertyTypeIdentifier>& Identifier)
{
	for (int32 TypeIndex = 0; TypeIndex < List.Num(); ++TypeIndex)
	{
		FPropertyTypeLayoutRegistrations& Registrations = List[TypeIndex];
		if (Registrations.TypeName != TypeName)
		{
			continue;
		}
		for (int32 Index = 0; Index < Registrations.Layouts.Num(); ++Index)
		{
			if (Registrations.Layouts[Index].Identifier == Identifier)
			{
				Registrations.Layouts.RemoveAt(Index);
				break;
			}
		}
		// An entry without layouts must not stay behind: HasCustomPropertyTypeLayout looks just
		// for the entry and would go on reporting a layout for the type.
		if (Registrations.Layouts.Num() == 0)
		{
			List.RemoveAt(TypeIndex);
		}
		return;
	}
}

// The leading :: is needed because this member hides the free function of the same name.
const FPropertyTypeLayoutRegistrations* FPropertyEditorModuleState::FindPropertyTypeLayouts(FName TypeName) const
{
	return ::FindPropertyTypeLayouts(PropertyTypeLayouts, TypeName);
}

TArray<TSharedRef<SDetailsView>> FPropertyEditorModuleState::GetOpenViews()
{
	TArray<TSharedRef<SDetailsView>> Open;
	// The index moves on only when a view is kept. Removing an entry shifts the next one into the
	// same slot, and advancing then would skip it.
	for (int32 Index = 0; Index < Views.Num();)
	{
		if (TSharedPtr<SDetailsView> View = Views[Index].Pin())
		{
			// The strong references in the result keep these views alive while a caller loops over
			// them, even if a refresh makes their owner let go.
			Open.Add(View.ToSharedRef());
			++Index;
		}
		else
		{
			Views.RemoveAt(Index);
		}
	}
	return Open;
}

FPropertyEditorModule::FPropertyEditorModule()
	: State(new FPropertyEditorModuleState())
{
}

FPropertyEditorModule::~FPropertyEditorModule()
{
	delete State;
}

void FPropertyEditorModule::StartupModule()
{
	// The buttons of CallInEditor functions come from the layout of "Object", as in the editor: it owns
	// no property, so it runs after every class layout.
	RegisterCustomClassLayout(TEXT("Object"), FOnGetDetailCustomizationInstance::CreateStatic(&FObjectDetails::MakeInstance));
}

void FPropertyEditorModule::ShutdownModule()
{
	// Open views keep their layouts until they close; they no longer reach this module.
	for (const TSharedRef<SDetailsView>& View : State->GetOpenViews())
	{
		View->DetachFromModule();
	}
	State->Views.Empty();
	State->ClassLayouts.Empty();
	State->PropertyTypeLayouts.Empty();
}

// Registering a name again swaps the factory in place, so the layout keeps its position in the
// running order instead of moving to the end.
void FPropertyEditorModule::RegisterCustomClassLayout(FName ClassName, FOnGetDetailCustomizationInstance DetailLayoutDelegate)
{
	const int32 Existing = State->FindClassLayoutIndex(ClassName);
	if (Existing != INDEX_NONE)
	{
		State->ClassLayouts[Existing].Factory = MoveTemp(DetailLayoutDelegate);
		return;
	}
	State->ClassLayouts.Add(FClassLayoutRegistration{ClassName, MoveTemp(DetailLayoutDelegate)});
}

void FPropertyEditorModule::UnregisterCustomClassLayout(FName ClassName)
{
	const int32 Existing = State->FindClassLayoutIndex(ClassName);
	if (Existing != INDEX_NONE)
	{
		State->ClassLayouts.RemoveAt(Existing);
	}
}

void FPropertyEditorModule::RegisterCustomPropertyTypeLayout(FName PropertyTypeName,
	FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	SetPropertyTypeLayout(State->PropertyTypeLayouts, PropertyTypeName, MoveTemp(PropertyTypeLayoutDelegate), Identifier);
}

void FPropertyEditorModule::UnregisterCustomPropertyTypeLayout(FName PropertyTypeName, TSharedPtr<IPropertyTypeIdentifier> InIdentifier)
{
	RemovePropertyTypeLayout(State->PropertyTypeLayouts, PropertyTypeName, InIdentifier);
}

void FPropertyEditorModule::NotifyCustomizationModuleChanged()
{
	for (const TSharedRef<SDetailsView>& View : State->GetOpenViews())
	{
		View->ForceRefresh();
	}
}

// The module's list takes a weak reference, so the view lives as long as the caller holds it.
TSharedRef<IDetailsView> FPropertyEditorModule::CreateDetailView(const FDetailsViewArgs& DetailsViewArgs)
{
	TSharedRef<SDetailsView> View = MakeShared<SDetailsView>(*this, DetailsViewArgs);
	State->Views.Add(View);
	return View;
}

// NAME_None is refused up front, as otherwise it would match the first view made without an
// identifier. Where several views share an identifier, the earliest one made wins.
TSharedPtr<IDetailsView> FPropertyEditorModule::FindDetailView(const FName ViewIdentifier) const
{
	if (ViewIdentifier.IsNone())
	{
		return nullptr;
	}
	for (const TSharedRef<SDetailsView>& View : State->GetOpenViews())
	{
		if (View->GetIdentifier() == ViewIdentifier)
		{
			return View;
		}
	}
	return nullptr;
}

void FPropertyEditorModule::UpdatePropertyViews(const TArray<UObject*>& NewObjectList)
{
	for (const TSharedRef<SDetailsView>& View : State->GetOpenViews())
	{
		for (const TWeakObjectPtr<UObject>& Selected : View->GetSelectedObjects())
		{
			if (NewObjectList.Contains(Selected.Get()))
			{
				// One match is enough: the break keeps a view that shows several of the listed
				// objects from being refreshed once for each.
				View->ForceRefresh();
				break;
			}
		}
	}
}

bool FPropertyEditorModule::HasCustomClassLayout(FName ClassName) const
{
	return State->FindClassLayout(ClassName) != nullptr;
}

bool FPropertyEditorModule::HasCustomPropertyTypeLayout(FName PropertyTypeName) const
{
	return State->FindPropertyTypeLayouts(PropertyTypeName) != nullptr;
}

IMPLEMENT_MODULE(FPropertyEditorModule, PropertyEditor)
