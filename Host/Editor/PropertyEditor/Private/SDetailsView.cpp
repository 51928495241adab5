/*
 * Keeps a layout of property nodes for the selected objects and serves value edits, button presses
 * and row expansion addressed by text. A new selection or a refresh request leads to BuildLayout,
 * which tears the old layout down before making its successor. An open change scope or a running
 * build holds refreshes back: ForceRefresh then only sets bRefreshPending, and EndChange or
 * RebuildLayout acts on it later. Row paths are resolved by ResolvePath against the nodes of the
 * current layout, so a path is only as fresh as the last build. Layouts reach the view through a
 * utilities object that holds it weakly.
 */
#include "SDetailsView.h"

#include "IPropertyUtilities.h"
#include "PropertyEditorModule.h"
#include "PropertyEditorModuleState.h"
#include "PropertyHandleImpl.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

namespace
{
	// What a layout may ask of its view.
	class FDetailsViewUtilities : public IPropertyUtilities
	{
	public:
		explicit FDetailsViewUtilities(const TSharedRef<SDetailsView>& InView)
			: View(InView)
		{
		}

		void ForceRefresh() override
		{
			if (TSharedPtr<SDetailsView> Pinned = View.Pin())
			{
				Pinned->ForceRefresh();
			}
		}

		void RequestRefresh() override
		{
			ForceRefresh();
		}

		// Runs the action before returning, so a caller must be ready for its effects at once; an
		// unbound delegate does nothing.
		void EnqueueDeferredAction(FSimpleDelegate DeferredAction) override
		{
			DeferredAction.ExecuteIfBound();
		}

		bool IsPropertyEditingEnabled() const override
		{
			TSharedPtr<SDetailsView> Pinned = View.Pin();
			// A view that is gone counts as read-only.
			return Pinned && Pinned->IsPropertyEditingEnabled();
		}

		TSharedPtr<FAssetThumbnailPool> GetThumbnailPool() const override
		{
			TSharedPtr<SDetailsView> Pinned = View.Pin();
			return Pinned && Pinned->GetLayout() ? Pinned->GetLayout()->GetThumbnailPool() : nullptr;
		}

		void NotifyFinishedChangingProperties(const FPropertyChangedEvent& PropertyChangedEvent) override
		{
			if (TSharedPtr<SDetailsView> Pinned = View.Pin())
			{
				Pinned->NotifyFinishedChangingProperties(PropertyChangedEvent);
			}
		}

		const TArray<TWeakObjectPtr<UObject>>& GetSelectedObjects() const override
		{
			// The return type is a reference, so a view that is gone needs an empty array that
			// outlives the call.
			static const TArray<TWeakObjectPtr<UObject>> None;
			TSharedPtr<SDetailsView> Pinned = View.Pin();
			return Pinned ? Pinned->GetSelectedObjects() : None;
		}

		bool HasClassDefaultObject() const override
		{
			TSharedPtr<SDetailsView> Pinned = View.Pin();
			return Pinned && Pinned->HasClassDefaultObject();
		}

	private:
		// Weak because the view owns this object through its Utilities member: a strong pointer
		// back would form a cycle and neither would be freed.
		TWeakPtr<SDetailsView> View;
	};

	FString JoinForMessage(const TArray<FString>& Names)
	{
		return Names.Num() == 0 ? FString(TEXT("(none)")) : FString::Join(Names, TEXT(", "));
	}

	// "Name" or "Name(Index)"; Index is INDEX_NONE without one.
	bool SplitPathElement(const FString& Text, FString& OutName, int32& OutIndex)
	{
		OutIndex = INDEX_NONE;
		int32 Open = INDEX_NONE;
		if (!Text.FindChar(TEXT('('), Open))
		{
			OutName = Text;
			return !Text.IsEmpty();
		}
		// Rejects an empty name, text after the bracket, empty brackets and more than nine digits.
		// For "Items(12)" Open is 5 and the length 9, so 9 - 5 - 2 = 2 digits. Nine digits give at
		// most 999999999, which fits an int32, so Atoi below cannot overflow.
		if (Open == 0 || Text[Text.Len() - 1] != TEXT(')') || Text.Len() - Open - 2 <= 0 || Text.Len() - Open - 2 > 9)
		{
			return false;
		}
		const FString Digits = Text.Mid(Open + 1, Text.Len() - Open - 2);
		// Digits only: a sign or a space fails, so an index that is given is never negative and
		// callers need to check just the upper bound.
		for (int32 Index = 0; Index < Digits.Len(); ++Index)
		{
			if (Digits[Index] < TEXT('0') || Digits[Index] > TEXT('9'))
			{
				return false;
			}
		}
		OutName = Text.Left(Open);
		OutIndex = FCString::Atoi(*Digits);
		return true;
	}
} // namespace

FDetailsViewChangeScope::FDetailsViewChangeScope(SDetailsView* InView)
	: View(InView)
{
	if (View)
	{
		// Holds the view until after EndChange has run in the destructor, even if the edit drops
		// the last other reference to it. Members are released only after the destructor's body.
		KeepAlive = View->AsShared();
		View->BeginChange();
	}
}

FDetailsViewChangeScope::~FDetailsViewChangeScope()
{
	if (View)
	{
		View->EndChange();
	}
}

SDetailsView::SDetailsView(FPropertyEditorModule& InModule, const FDetailsViewArgs& InArgs)
	: Module(&InModule)
	, Args(InArgs)
{
	SetWidgetType(TEXT("SDetailsView"));
}

SDetailsView::~SDetailsView()
{
	// The layout's context has a raw pointer to this view, and handles may outlive both, so the
	// layout is torn down while the view still exists.
	if (Layout)
	{
		Layout->TearDown();
	}
}

// Later builds pass no module state, but the layouts registered on this view itself still apply.
void SDetailsView::DetachFromModule()
{
	Module = nullptr;
}

void SDetailsView::BeginChange()
{
	++ChangeDepth;
}

void SDetailsView::EndChange()
{
	// Scopes nest and only the outermost one rebuilds: with two open, the first end takes the
	// depth from 2 to 1 and leaves the request waiting. However many refreshes were asked for, one
	// flag stands for them all. It is cleared before the rebuild so that a request made during the
	// build can be told apart.
	if (--ChangeDepth == 0 && bRefreshPending)
	{
		bRefreshPending = false;
		RebuildLayout();
	}
}

void SDetailsView::NotifyFinishedChangingProperties(const FPropertyChangedEvent& Event)
{
	FinishedChangingPropertiesDelegate.Broadcast(Event);
}

bool SDetailsView::IsRowExpanded(const FString& Path) const
{
	return ExpandedPaths.Contains(Path);
}

TSharedRef<IPropertyUtilities> SDetailsView::GetPropertyUtilities()
{
	// Made on first use, because AsShared does not work until a shared pointer owns the view,
	// which is not yet so in the constructor.
	if (!Utilities)
	{
		Utilities = MakeShared<FDetailsViewUtilities>(StaticCastSharedRef<SDetailsView>(AsShared()));
	}
	return Utilities.ToSharedRef();
}

bool SDetailsView::ShowsDefaultsOnlyProperties() const
{
	switch (Args.DefaultsOnlyVisibility)
	{
	case EEditDefaultsOnlyNodeVisibility::Show:
		return true;
	case EEditDefaultsOnlyNodeVisibility::Hide:
		return false;
	case EEditDefaultsOnlyNodeVisibility::Automatic:
		break;
	}
	// Automatic shows these properties only when the selection is not empty and each object in it
	// is alive and a class default or archetype. One ordinary instance beside a class default
	// object is enough to hide them.
	bool bAllDefaults = SelectedObjects.Num() > 0;
	for (const TWeakObjectPtr<UObject>& Weak : SelectedObjects)
	{
		const UObject* Object = Weak.Get();
		bAllDefaults = bAllDefaults && Object && Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject);
	}
	return bAllDefaults;
}

void SDetailsView::RebuildLayout()
{
	BuildLayout();
	// With a change scope still open the flag is left set, and EndChange does the rebuild.
	if (bRefreshPending && ChangeDepth == 0)
	{
		// A layout asked for a refresh while it was built: one more build, not a loop.
		BuildLayout();
		// Cleared after the second build, so a customization that asks for a refresh every time it
		// is built gets two builds, not endless ones.
		bRefreshPending = false;
	}
}

void SDetailsView::BuildLayout()
{
	// The old layout's customizations are released before the new ones are made.
	TSharedPtr<FDetailLayoutBuilderImpl> Old = MoveTemp(Layout);
	// Layout stays null during the teardown, so a call back into the view finds no layout, not one
	// that is half taken apart.
	Layout.Reset();
	if (Old)
	{
		Old->TearDown();
		Old.Reset();
	}

	TSharedRef<FDetailsViewContext> Context = MakeShared<FDetailsViewContext>();
	for (const TWeakObjectPtr<UObject>& Weak : SelectedObjects)
	{
		// Objects that are gone are left out here but stay in SelectedObjects, so indices may
		// differ between the two lists: for a selection of A, a dead object and B, B is at 2 there
		// and at 1 in the context.
		if (Weak.Get())
		{
			Context->Objects.Add(Weak);
		}
	}
	Context->View = this;
	Context->bShowDefaultsOnly = ShowsDefaultsOnlyProperties();
	// Layout is assigned before Build runs, so customizations that call back through the utilities
	// already find the new one. A refresh they request is only noted while bBuilding is set.
	Layout = MakeShared<FDetailLayoutBuilderImpl>(*this, Context);

	bBuilding = true;
	Layout->Build(Module ? &Module->GetState() : nullptr, ViewLayouts);
	bBuilding = false;
}

void SDetailsView::SetObjects(const TArray<UObject*>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	TArray<TWeakObjectPtr<UObject>> Objects;
	for (UObject* Object : InObjects)
	{
		if (Object)
		{
			Objects.Add(Object);
		}
	}
	SetObjects(Objects, bForceRefresh, bOverrideLock);
}

void SDetailsView::SetObjects(const TArray<TWeakObjectPtr<UObject>>& InObjects, bool bForceRefresh, bool bOverrideLock)
{
	(void)bForceRefresh;
	(void)bOverrideLock;
	// Inside a change scope the refresh below waits, so until the scope ends SelectedObjects is
	// already the new selection while Layout still shows the old one.
	SelectedObjects = InObjects;
	// Expansion is kept as plain path strings, so a leftover entry would open a row of the new
	// selection that has the same path.
	ExpandedPaths.Empty();
	ForceRefresh();
}

// A null object empties the selection.
void SDetailsView::SetObject(UObject* InObject, bool bForceRefresh)
{
	TArray<UObject*> Objects;
	if (InObject)
	{
		Objects.Add(InObject);
	}
	SetObjects(Objects, bForceRefresh);
}

void SDetailsView::RemoveInvalidObjects()
{
	const int32 Before = SelectedObjects.Num();
	// Goes backwards so that RemoveAt shifts only entries already looked at.
	for (int32 Index = SelectedObjects.Num() - 1; Index >= 0; --Index)
	{
		if (!SelectedObjects[Index].Get())
		{
			SelectedObjects.RemoveAt(Index);
		}
	}
	if (SelectedObjects.Num() != Before)
	{
		ForceRefresh();
	}
}

const TArray<TWeakObjectPtr<UObject>>& SDetailsView::GetSelectedObjects() const
{
	return SelectedObjects;
}

// One class default object among the selection is enough, and archetypes do not count, unlike in
// ShowsDefaultsOnlyProperties.
bool SDetailsView::HasClassDefaultObject() const
{
	for (const TWeakObjectPtr<UObject>& Weak : SelectedObjects)
	{
		const UObject* Object = Weak.Get();
		if (Object && Object->HasAnyFlags(RF_ClassDefaultObject))
		{
			return true;
		}
	}
	return false;
}

void SDetailsView::ForceRefresh()
{
	// Rebuilding now would tear down the nodes that the running edit or build is using.
	if (ChangeDepth > 0 || bBuilding)
	{
		bRefreshPending = true;
		return;
	}
	RebuildLayout();
}

void SDetailsView::ClearSearch()
{
}

bool SDetailsView::IsLocked() const
{
	return false;
}

FName SDetailsView::GetIdentifier() const
{
	return Args.ViewIdentifier;
}

void SDetailsView::RegisterInstancedCustomPropertyLayout(UStruct* Class, FOnGetDetailCustomizationInstance DetailLayoutDelegate)
{
	// Replacing in place keeps one entry per class, which lets the unregister call stop at its
	// first match, and keeps the order of registration. Nothing is rebuilt here: the change shows
	// at the next build.
	for (TPair<const UStruct*, FOnGetDetailCustomizationInstance>& Existing : ViewLayouts.ClassLayouts)
	{
		if (Existing.Key == Class)
		{
			Existing.Value = DetailLayoutDelegate;
			return;
		}
	}
	ViewLayouts.ClassLayouts.Add(TPair<const UStruct*, FOnGetDetailCustomizationInstance>(Class, DetailLayoutDelegate));
}

void SDetailsView::UnregisterInstancedCustomPropertyLayout(UStruct* Class)
{
	for (int32 Index = 0; Index < ViewLayouts.ClassLayouts.Num(); ++Index)
	{
		if (ViewLayouts.ClassLayouts[Index].Key == Class)
		{
			ViewLayouts.ClassLayouts.RemoveAt(Index);
			return;
		}
	}
}

void SDetailsView::RegisterInstancedCustomPropertyTypeLayout(
	FName PropertyTypeName, FOnGetPropertyTypeCustomizationInstance PropertyTypeLayoutDelegate, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	SetPropertyTypeLayout(ViewLayouts.PropertyTypeLayouts, PropertyTypeName, MoveTemp(PropertyTypeLayoutDelegate), Identifier);
}

void SDetailsView::UnregisterInstancedCustomPropertyTypeLayout(FName PropertyTypeName, TSharedPtr<IPropertyTypeIdentifier> Identifier)
{
	RemovePropertyTypeLayout(ViewLayouts.PropertyTypeLayouts, PropertyTypeName, Identifier);
}

void SDetailsView::SetGenericLayoutDetailsDelegate(FOnGetDetailCustomizationInstance OnGetGenericDetails)
{
	ViewLayouts.GenericLayout = OnGetGenericDetails;
}

void SDetailsView::SetIsPropertyEditingEnabledDelegate(FIsPropertyEditingEnabled IsPropertyEditingEnabled)
{
	IsPropertyEditingEnabledDelegate = IsPropertyEditingEnabled;
}

bool SDetailsView::IsPropertyEditingEnabled() const
{
	// Editing is allowed unless a delegate is bound and says no. It is asked on each call, so its
	// answer can change without a refresh.
	return !IsPropertyEditingEnabledDelegate.IsBound() || IsPropertyEditingEnabledDelegate.Execute();
}

FOnFinishedChangingProperties& SDetailsView::OnFinishedChangingProperties() const
{
	return FinishedChangingPropertiesDelegate;
}

void SDetailsView::EvaluateAttributes()
{
	if (Layout)
	{
		Layout->Evaluate();
	}
}

FDetailsViewDrawing SDetailsView::Draw()
{
	FDetailsViewDrawing Drawing;
	for (const TWeakObjectPtr<UObject>& Weak : SelectedObjects)
	{
		const UObject* Object = Weak.Get();
		// An object that is gone is still listed, as "None", so the drawing has one entry per
		// selected object.
		Drawing.Selection.Add(Object ? Object->GetName() : FString(TEXT("None")));
	}
	if (Layout)
	{
		Layout->Draw(Drawing);
	}
	return Drawing;
}

// Walks the path one element at a time, matching names without regard to case. "A.B(2)" finds root
// A, requires it to be a struct, finds its member B, then takes child 2 of B. With bAllowAppend, a
// last index equal to the element count of a dynamic array returns the array's own node and sets
// bOutAppends; adding the element is left to the caller. On failure the result is null and
// OutError holds the reason.
TSharedPtr<FPropertyNode> SDetailsView::ResolvePath(const FString& Path, bool bAllowAppend, bool& bOutAppends, FString& OutError)
{
	bOutAppends = false;
	if (!Layout)
	{
		OutError = TEXT("nothing is selected");
		return nullptr;
	}
	TArray<FString> Elements;
	// Empty elements are kept, so "A..B" fails in SplitPathElement and is not read as "A.B".
	Path.ParseIntoArray(Elements, TEXT("."), false);
	TSharedPtr<FPropertyNode> Node;
	FString Where;
	for (int32 ElementIndex = 0; ElementIndex < Elements.Num(); ++ElementIndex)
	{
		FString Name;
		int32 Index = INDEX_NONE;
		if (!SplitPathElement(Elements[ElementIndex], Name, Index))
		{
			OutError = FString::Printf(TEXT("malformed path '%s' (names joined by '.', each maybe with an index: Name(0))"), *Path);
			return nullptr;
		}
		if (ElementIndex == 0)
		{
			for (const TSharedPtr<FPropertyNode>& Root : Layout->GetRootNodes())
			{
				if (Root->GetProperty()->GetName().Equals(Name, ESearchCase::IgnoreCase))
				{
					Node = Root;
					break;
				}
			}
			if (!Node)
			{
				TArray<FString> Names;
				for (const TSharedPtr<FPropertyNode>& Root : Layout->GetRootNodes())
				{
					Names.Add(Root->GetProperty()->GetName());
				}
				OutError = FString::Printf(TEXT("no row '%s' in the panel; rows: %s"), *Name, *JoinForMessage(Names));
				return nullptr;
			}
		}
		else
		{
			if (!Node->AsStruct())
			{
				OutError = FString::Printf(TEXT("%s is not a structure: it has no member '%s'"), *Where, *Name);
				return nullptr;
			}
			TSharedPtr<FPropertyNode> Member;
			const int32 Count = Node->GetNumChildNodes();
			for (int32 Child = 0; Child < Count; ++Child)
			{
				if (Node->GetChildNode(Child)->GetProperty()->GetName().Equals(Name, ESearchCase::IgnoreCase))
				{
					Member = Node->GetChildNode(Child);
					break;
				}
			}
			if (!Member)
			{
				OutError = FString::Printf(TEXT("no member '%s' in %s; its members: %s"), *Name, *Where, *JoinForMessage(Node->GetChildNames()));
				return nullptr;
			}
			Node = Member;
		}
		// Where names the last node reached, for the messages of the steps that follow.
		Where = Node->GetPath();
		if (Index == INDEX_NONE)
		{
			continue;
		}
		if (!Node->IsDynamicContainer() && !Node->IsStaticArray())
		{
			OutError = FString::Printf(TEXT("%s is not an array; write it without an index"), *Where);
			return nullptr;
		}
		// For a map the children are its values, so an index picks a pair's value; its key cannot
		// be reached by path.
		const int32 Count = Node->GetNumChildNodes();
		if (Index < Count)
		{
			Node = Node->GetChildNode(Index);
			Where = Node->GetPath();
			continue;
		}
		const bool bLast = ElementIndex == Elements.Num() - 1;
		// If Items has 3 elements, Items(2) was resolved above, Items(3) appends and Items(4) is
		// an error. Sets, maps and fixed-size arrays do not append, nor does an index followed by
		// a member name.
		if (bAllowAppend && bLast && Index == Count && Node->AsArray())
		{
			bOutAppends = true;
			return Node;
		}
		OutError = Node->AsArray()
			? FString::Printf(TEXT("index %d of %s is out of range (it has %d elements; index %d appends one)"), Index, *Where, Count, Count)
			: FString::Printf(TEXT("index %d of %s is out of range (it has %d elements)"), Index, *Where, Count);
		return nullptr;
	}
	// Without a node here the path gave no elements at all, since each pass of the loop either
	// sets Node or returns.
	if (!Node)
	{
		OutError = FString::Printf(TEXT("malformed path '%s'"), *Path);
	}
	return Node;
}

TSharedPtr<FPropertyNode> SDetailsView::ResolveRow(const FString& Path, FString* OutError)
{
	bool bAppends = false;
	FString Error;
	// Appending is off, so looking up a row never asks for a new element.
	TSharedPtr<FPropertyNode> Node = ResolvePath(Path, false, bAppends, Error);
	if (!Node && OutError)
	{
		*OutError = Error;
	}
	return Node;
}

TSharedPtr<IPropertyHandle> SDetailsView::FindRowHandle(const FString& Path, FString* OutError)
{
	TSharedPtr<FPropertyNode> Node = ResolveRow(Path, OutError);
	if (!Node)
	{
		return nullptr;
	}
	return FPropertyHandleImpl::Make(Node);
}

bool SDetailsView::SetRowValue(const FString& Path, const FString& Value, FString* OutError, bool* bOutChanged)
{
	if (bOutChanged)
	{
		*bOutChanged = false;
	}
	bool bAppends = false;
	FString Error;
	TSharedPtr<FPropertyNode> Node = ResolvePath(Path, true, bAppends, Error);
	// Checked before the append, so a read-only panel does not grow the array. Resetting Node
	// skips the steps below and leads to the shared error exit.
	if (Node && !IsPropertyEditingEnabled())
	{
		Error = TEXT("the panel is read-only");
		Node.Reset();
	}
	if (Node && bAppends)
	{
		// One past the end: the element is added through the array's handle, then set.
		FPropertyHandleArrayImpl Array(Node.ToSharedRef());
		// The count before the add is the index the new element will have.
		const int32 NewIndex = Node->GetNumChildNodes();
		if (Array.AddItem() != FPropertyAccess::Success)
		{
			Error = FString::Printf(TEXT("%s cannot grow"), *Node->GetPath());
			Node.Reset();
		}
		else
		{
			Node = Node->GetChildNode(NewIndex);
			// Growing the array is a change in itself, so this stays true even if the text then
			// equals the value the new element already has.
			if (bOutChanged)
			{
				*bOutChanged = true;
			}
		}
	}
	bool bChanged = false;
	if (Node && Node->SetValueText(Value, &Error, &bChanged) == FPropertyAccess::Success)
	{
		if (bOutChanged)
		{
			*bOutChanged = *bOutChanged || bChanged;
		}
		return true;
	}
	if (OutError)
	{
		*OutError = Error;
	}
	return false;
}

bool SDetailsView::PressButton(const FString& CaptionOrFunctionName, FString* OutError)
{
	TArray<TSharedPtr<FDetailButton>> Buttons;
	if (Layout)
	{
		// A copy of the list, so the buttons outlive a layout that is rebuilt while their function
		// runs.
		Buttons = Layout->GetButtons();
	}
	for (const TSharedPtr<FDetailButton>& Button : Buttons)
	{
		if (Button->Caption == CaptionOrFunctionName || Button->Function->GetName().Equals(CaptionOrFunctionName, ESearchCase::IgnoreCase))
		{
			if (!IsPropertyEditingEnabled())
			{
				if (OutError)
				{
					*OutError = TEXT("the panel is read-only");
				}
				return false;
			}
			// Every selected object runs the function (its script override, if it has one).
			TArray<TWeakObjectPtr<UObject>> Objects = SelectedObjects;
			// The selection is copied because a function may select other objects while the loop
			// runs. The scope holds refreshes until every object has been called, then rebuilds at
			// most once as it closes on return.
			UFunction* Function = Button->Function;
			FDetailsViewChangeScope ChangeScope(this);
			for (const TWeakObjectPtr<UObject>& Weak : Objects)
			{
				if (UObject* Object = Weak.Get())
				{
					// No parameter block is passed, so a button's function must take no
					// parameters.
					Object->ProcessEvent(Function, nullptr);
				}
			}
			return true;
		}
	}
	if (OutError)
	{
		TArray<FString> Names;
		for (const TSharedPtr<FDetailButton>& Button : Buttons)
		{
			Names.Add(FString::Printf(TEXT("\"%s\" (%s)"), *Button->Caption, *Button->Function->GetName()));
		}
		*OutError = FString::Printf(TEXT("no button '%s' in the panel; buttons: %s"), *CaptionOrFunctionName, *JoinForMessage(Names));
	}
	return false;
}

bool SDetailsView::SetRowExpansion(const FString& Path, bool bExpanded, FString* OutError)
{
	TSharedPtr<FPropertyNode> Node = ResolveRow(Path, OutError);
	if (!Node)
	{
		return false;
	}
	if (bExpanded)
	{
		// Stores the node's own path, not the caller's spelling, since ResolvePath ignores case
		// and IsRowExpanded looks rows up by path.
		ExpandedPaths.Add(Node->GetPath());
	}
	else
	{
		ExpandedPaths.Remove(Node->GetPath());
	}
	return true;
}
