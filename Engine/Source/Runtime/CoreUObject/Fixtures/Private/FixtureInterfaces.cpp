/*
 * Reaches an object's notification interface in three ways: the generated Execute_ wrappers, a
 * native cast and a TScriptInterface. It also supplies the interface's default priority of 1, an
 * implementer that overrides it with 5, and the handler names.
 */
#include "FixtureHandler.h"
#include "FixtureInterfaceCalls.h"
#include "FixtureLoudObject.h"

int32 IFixtureNotifyHandler::Priority_Implementation() const
{
	return 1;
}

int32 UFixtureHandler::Priority_Implementation() const
{
	return 5;
}

FName UFixtureHandler::GetHandlerName() const
{
	return "Handler";
}

bool UFixtureInterfaceCalls::HandleEvent(UObject* Target, FName EventName)
{
	return IFixtureNotifyHandler::Execute_AttemptToHandleEvent(Target, EventName);
}

int32 UFixtureInterfaceCalls::GetPriority(UObject* Target)
{
	return IFixtureNotifyHandler::Execute_Priority(Target);
}

bool UFixtureInterfaceCalls::HandleEventDirectly(UObject* Target, FName EventName)
{
	// Cast gives null for a null target or one without the native interface, so the result is then
	// false and nothing is called.
	IFixtureNotifyHandler* Handler = Cast<IFixtureNotifyHandler>(Target);
	return Handler && Handler->AttemptToHandleEvent(EventName);
}

FName UFixtureInterfaceCalls::GetHandlerName(UObject* Target)
{
	const TScriptInterface<IFixtureNotifyHandler> Handler(Target);
	return Handler ? Handler->GetHandlerName() : NAME_None;
}

bool UFixtureInterfaceCalls::ReachesObjectThroughInterface(UObject* Target)
{
	const IFixtureNotifyHandler* Handler = Cast<IFixtureNotifyHandler>(Target);
	return Handler && Handler->_getUObject() == Target;
}

FName UFixtureLoudObject::GetHandlerName() const
{
	return "Loud";
}
