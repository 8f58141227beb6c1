<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DorezVorn</name>
    <message>
        <source>Back</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>יעד יומי</translation>
    </message>
    <message>
        <source>Dorez Vorn</source>
        <translation>Dorez Vorn</translation>
    </message>
    <message>
        <source>Vorn AI Home Button</source>
        <translation>כפתור Vorn AI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Health data is unavailable on this device.</source>
        <translation>נתוני בריאות אינם זמינים במכשיר זה.</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>יעד</translation>
    </message>
    <message>
        <source>Health Access</source>
        <translation>גישה לבריאות</translation>
    </message>
    <message>
        <source>“Dorez Vorn” would like to read the data below. You can change this later in Settings.</source>
        <translation>״Dorez Vorn״ מבקשת לקרוא את הנתונים שלהלן. אפשר לשנות זאת מאוחר יותר בהגדרות.</translation>
    </message>
    <message>
        <source>Turn On All</source>
        <translation>הפעל הכול</translation>
    </message>
    <message>
        <source>Allow “Dorez Vorn” to read</source>
        <translation>לאפשר ל״Dorez Vorn״ לקרוא</translation>
    </message>
    <message>
        <source>Don’t Allow</source>
        <translation>אל תאפשר</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>אפשר</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>אין נתונים</translation>
    </message>
    <message>
        <source>Start walking to see your chart here.</source>
        <translation>התחל ללכת כדי לראות כאן את התרשים שלך.</translation>
    </message>
    <message>
        <source>Imperial system (miles / inches)</source>
        <translation>שיטה אימפריאלית (מיילים / אינצ׳ים)</translation>
    </message>
    <message>
        <source>Metric (km / cm)</source>
        <translation>מטרי (ק״מ / ס״מ)</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>מומלץ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>גבוה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Notification benefits of walking</source>
        <translation>כמה צעדים כבר עושים לך טוב – צא להליכה!</translation>
    </message>
    <message>
        <source>Almost halfway through</source>
        <translation>כמעט באמצע הדרך</translation>
    </message>
    <message>
        <source>Half is done</source>
        <translation>חצי מהדרך מאחוריך</translation>
    </message>
    <message>
        <source>Notification finish line</source>
        <translation>קו הסיום באופק – המשך כך!</translation>
    </message>
    <message>
        <source>Notification close to the goal</source>
        <translation>עוד כמה צעדים ליעד שלך!</translation>
    </message>
    <message>
        <source>You achieved your goal</source>
        <translation>השגת את היעד שלך</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>יחידות</translation>
    </message>
    <message>
        <source>Sync health data</source>
        <translation>סנכרון נתוני בריאות</translation>
    </message>
    <message>
        <source>Haptics</source>
        <translation>משוב הפטי</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>התראות</translation>
    </message>
    <message>
        <source>steps per day</source>
        <translation>צעדים ביום</translation>
    </message>
    <message numerus="yes">
        <source>%n steps out of %1</source>
        <translation>
            <numerusform>צעד אחד מתוך %1</numerusform>
            <numerusform>%n צעדים מתוך %1</numerusform>
        </translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>קק״ל</translation>
    </message>
    <message>
        <source>km</source>
        <translation>ק״מ</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>מייל</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>קלוריות</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>מרחק</translation>
    </message>
    <message>
        <source>Welcome to %1</source>
        <translation>ברוכים הבאים ל־%1</translation>
    </message>
    <message>
        <source>Your steps, your daily goal and your progress, at a glance.</source>
        <translation>הצעדים שלך, היעד היומי וההתקדמות שלך – במבט אחד.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>צעדים</translation>
    </message>
    <message>
        <source>Walking + Running Distance</source>
        <translation>מרחק הליכה וריצה</translation>
    </message>
    <message>
        <source>Active Energy</source>
        <translation>אנרגיה פעילה</translation>
    </message>
    <message>
        <source>Health Data Access Needed</source>
        <translation>נדרשת גישה לנתוני בריאות</translation>
    </message>
    <message>
        <source>We need to access your steps count in order to provide you the best experience possible.</source>
        <translation>אנחנו צריכים גישה למספר הצעדים שלך כדי להעניק לך את החוויה הטובה ביותר.</translation>
    </message>
    <message>
        <source>Tap “Turn On All” and then “Allow” when the next screen is presented 👉</source>
        <translation>הקש על ״הפעל הכול״ ואז על ״אפשר״ כשיוצג המסך הבא 👈</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Motion &amp; Fitness Needed</source>
        <translation>נדרשת גישה לתנועה וכושר</translation>
    </message>
    <message>
        <source>This feature requires motion and fitness data.</source>
        <translation>תכונה זו דורשת נתוני תנועה וכושר.</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>צעדים</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>תקופה</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 אחוז</translation>
    </message>
</context>
</TS>