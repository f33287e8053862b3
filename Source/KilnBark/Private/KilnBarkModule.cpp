/*
 * Defines the empty constructors of the node bases, the four compositors, the providers and the
 * node template, then registers the module. Four providers also get their destructors here,
 * because their headers only declare them. The cheat provider's destructor, like those of the
 * nodes, is defaulted in its header, so a second definition here would not compile.
 */
#include "KVCompositor.h"
#include "KVCompositor_And.h"
#include "KVCompositor_Nor.h"
#include "KVCompositor_Not.h"
#include "KVCompositor_Or.h"
#include "KVDecorator.h"
#include "KVTask.h"
#include "KilnBarkCheatProvider.h"
#include "KilnBarkFactProvider.h"
#include "KilnBarkNode.h"
#include "KilnBarkNodeTemplate.h"
#include "KilnBarkProvider.h"
#include "KilnBarkQueryProvider.h"
#include "KilnBarkRuleProvider.h"
#include "Modules/ModuleManager.h"

// The node model and the providers carry no data of their own.

UKilnBarkNode::UKilnBarkNode() {}

UKVCompositor::UKVCompositor() {}

UKVCompositor_And::UKVCompositor_And() {}

UKVCompositor_Not::UKVCompositor_Not() {}

UKVCompositor_Or::UKVCompositor_Or() {}

UKVCompositor_Nor::UKVCompositor_Nor() {}

UKVDecorator::UKVDecorator() {}

UKVTask::UKVTask() {}

UKilnBarkProvider::UKilnBarkProvider() {}

UKilnBarkProvider::~UKilnBarkProvider() = default;

UKilnBarkFactProvider::UKilnBarkFactProvider() {}

UKilnBarkFactProvider::~UKilnBarkFactProvider() = default;

UKilnBarkQueryProvider::UKilnBarkQueryProvider() {}

UKilnBarkQueryProvider::~UKilnBarkQueryProvider() = default;

UKilnBarkRuleProvider::UKilnBarkRuleProvider() {}

UKilnBarkRuleProvider::~UKilnBarkRuleProvider() = default;

UKilnBarkCheatProvider::UKilnBarkCheatProvider() {}

FKilnBarkNodeTemplate::FKilnBarkNodeTemplate() {}

// The engine's default implementation stands in for a module class, so the module runs no startup
// or shutdown code of its own.
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, KilnBark)
