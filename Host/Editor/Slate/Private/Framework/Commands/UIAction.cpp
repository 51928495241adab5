/*
 * Runs an action through two delegates: the optional check decides whether it may run, and the
 * execute delegate does the work.
 */
#include "Framework/Commands/UIAction.h"

FUIAction::FUIAction() = default;

FUIAction::FUIAction(FExecuteAction InExecuteAction)
	: ExecuteAction(MoveTemp(InExecuteAction))
{
}

FUIAction::FUIAction(FExecuteAction InExecuteAction, FCanExecuteAction InCanExecuteAction)
	: ExecuteAction(MoveTemp(InExecuteAction))
	, CanExecuteAction(MoveTemp(InCanExecuteAction))
{
}

bool FUIAction::CanExecute() const
{
	return !CanExecuteAction.IsBound() || CanExecuteAction.Execute();
}

bool FUIAction::Execute() const
{
	// An action with nothing to execute returns false before its check is called.
	if (!ExecuteAction.IsBound() || !CanExecute())
	{
		return false;
	}
	ExecuteAction.Execute();
	return true;
}
