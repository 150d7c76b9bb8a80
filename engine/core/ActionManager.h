// Runs actions on their targets.
//
// Targets are stepped in the order they first got an action, and each
// target's actions in the order they were started; several actions may run
// on one node at once. A target is retained while it has actions. An action
// started while the manager is stepping first runs in the next frame.
//
// Bookkeeping is by target: stopping a node's actions or dropping a target
// costs what that target has, not what runs elsewhere. A target whose last
// action ended leaves a tombstone in the step order, swept once the
// tombstones are as many as the live targets.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    static constexpr size_t kSpareElements = 64;

    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(double dt);
    void removeAllActions();

private:
    struct Element;
    Element* find(const Node* target) const;
    // Queues an element whose action slots were cleared for compact().
    void markDirty(Element* e);
    void dropAction(Element* e, Action*& slot);
    // Tidies the queued elements and releases the targets left without actions.
    void compact();

    // A new target takes a swept element (its list's room kept) and a map
    // node back, so that a target's first action allocates nothing; at most
    // kSpareElements of each are kept.
    std::unique_ptr<Element> newElement();
    void indexElement(const Node* target, Element* e);
    void unindex(std::unordered_map<const Node*, Element*>::iterator it);

    std::vector<std::unique_ptr<Element>> elements_;   // step order, tombstones included
    std::unordered_map<const Node*, Element*> index_;  // live elements only
    std::vector<std::unique_ptr<Element>> spareElements_;
    std::vector<std::unordered_map<const Node*, Element*>::node_type> spareNodes_;
    std::vector<Element*> dirty_;
    std::vector<Element*> dirtySpare_;  // an empty buffer compact() swaps in
    size_t deadCount_ = 0;
    bool updating_ = false;
};

}  // namespace engine
