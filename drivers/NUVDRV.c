/* Stand-in for the card maker's driver library: it exports every entry point the program binds
 * and reports no installed card. Compile definitions make the test variants:
 * NUVDRV_CARD_COUNT sets what GetNumCards returns, NUVDRV_WITHOUT_EMERGENCY_REBOOT leaves one
 * entry point out of the middle of the list, NUVDRV_WITHOUT_GET_NUM_CARDS leaves out the one the
 * program calls. */
#include <stdint.h>

#if defined(_WIN32)
#define NUVDRV_EXPORT __declspec(dllexport)
#else
#define NUVDRV_EXPORT __attribute__((visibility("default")))
#endif

#ifndef NUVDRV_CARD_COUNT
#define NUVDRV_CARD_COUNT 0
#endif

#ifndef NUVDRV_WITHOUT_GET_NUM_CARDS
NUVDRV_EXPORT int32_t GetNumCards(void) {
    return NUVDRV_CARD_COUNT;
}
#endif

/* Without a card there is nothing to query or drive: the rest do nothing and return 0. */
#define NUVDRV_IDLE_ENTRY(name)                                                                    \
    NUVDRV_EXPORT int32_t name(void) {                                                             \
        return 0;                                                                                  \
    }

NUVDRV_IDLE_ENTRY(QueryCardInfo)
NUVDRV_IDLE_ENTRY(QueryBARBase)
NUVDRV_IDLE_ENTRY(WaitForIRQ)
NUVDRV_IDLE_ENTRY(COSWaitForIRQ)
NUVDRV_IDLE_ENTRY(WDGHandleIRQ)
NUVDRV_IDLE_ENTRY(AbortRequest)
NUVDRV_IDLE_ENTRY(CloseCard)
NUVDRV_IDLE_ENTRY(WDGInit)
NUVDRV_IDLE_ENTRY(WDGSetTimeout)
NUVDRV_IDLE_ENTRY(WDGSetResetDuration)
NUVDRV_IDLE_ENTRY(WDGPet)
NUVDRV_IDLE_ENTRY(WDGReadTemp)
NUVDRV_IDLE_ENTRY(WDGReadStatus)
NUVDRV_IDLE_ENTRY(WDGStart)
NUVDRV_IDLE_ENTRY(WDGStop)
#ifndef NUVDRV_WITHOUT_EMERGENCY_REBOOT
NUVDRV_IDLE_ENTRY(EmergencyReboot)
#endif
NUVDRV_IDLE_ENTRY(InPortB)
NUVDRV_IDLE_ENTRY(OutPortB)
NUVDRV_IDLE_ENTRY(InPort)
NUVDRV_IDLE_ENTRY(OutPort)
NUVDRV_IDLE_ENTRY(InPortL)
NUVDRV_IDLE_ENTRY(OutPortL)
NUVDRV_IDLE_ENTRY(InPortDWord)
NUVDRV_IDLE_ENTRY(OutPortDWord)
NUVDRV_IDLE_ENTRY(RelInPortB)
NUVDRV_IDLE_ENTRY(RelOutPortB)
NUVDRV_IDLE_ENTRY(RelInPort)
NUVDRV_IDLE_ENTRY(RelOutPort)
NUVDRV_IDLE_ENTRY(RelInPortL)
NUVDRV_IDLE_ENTRY(RelOutPortL)
NUVDRV_IDLE_ENTRY(RelInPortDWord)
NUVDRV_IDLE_ENTRY(RelOutPortDWord)
