#pragma once
// How often the program has asked the heap for memory through operator new;
// the test program replaces the global operator new to count.
long HeapAllocations();
