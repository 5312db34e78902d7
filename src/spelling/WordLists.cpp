// The extra words the word check accepts beside the dictionary: a general list of modern,
// colloquial, technical and screenwriting vocabulary (upper case), and the British spellings
// (lower case) that count while "IgnoreUKVariations" is on. Our own selection.
#include <QRegularExpression>

#include "spelling/SpellingModule.h"

namespace SpellingModule {
namespace {

QStringList split(const char* text) {
  return QString::fromUtf8(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Modern and colloquial words, slang (American and British) and insults.
const char* const kGeneral = R"(
AWESOMENESS BADASS BADASSES BFF BIGWIG BLAH BLING BLINGY BLOKE BLOKES BOOTYLICIOUS BOZO BRO BROS BROMANCE
BUMMED CHILLAX CHUFFED COOLNESS CRAPPY CRIKEY DAWG DINGBAT DINGBATS DISSED DISSING DOOFUS DORKY
DOUCHE DOUCHEBAG DUDE DUDES FANBOY FANBOYS FANGIRL FLATMATE FLATMATES FREAKIN FREAKING FRENEMY FRENEMIES
FUGLY GAZILLION GEEKY GNARLY GOBSMACKED GOOFBALL HANGRY HOMEBOY HOMEBOYS HOMIE HOMIES JERKWAD
KINDA LAUNDERETTE LAUNDERETTES LAMEBRAIN MEGA MOFO NEWBIE NEWBIES NOOB NOOBS NUTJOB NUTJOBS
PISSED PUNKASS SCUMBAG SCUMBAGS SHITTY SKANKY SLEAZEBAG SMARTASS SNARKY
SORTA STAYCATION SUCKY TWEEN TWEENS TWERP WANNA GONNA GOTTA OUTTA LEMME GIMME DUNNO YEAH YEP YUP NOPE
OMG LOL
WTF WHATEVS BESTIE SELFIE SELFIES PHOTOBOMB PHOTOBOMBED BINGEWATCH BINGEWATCHING HASHTAG HASHTAGS
UNFRIEND UNFRIENDED UNFOLLOW UNFOLLOWED VLOG VLOGGER VLOGGERS BLOGGER BLOGGERS BLOGGING BLOGOSPHERE
MANSPLAIN MANSPLAINING GASLIGHTING GASLIGHTED GHOSTED GHOSTING CATFISHED CATFISHING DOOMSCROLLING
)"
// Medical and emergency terms of screen drama.
R"(
ASYSTOLE ASYSTOLIC CPR DEFIB DEFIBBED DEFIBRILLATE DEFIBRILLATED DEFIBRILLATING DEFIBRILLATOR DEFIBRILLATORS
EKG ECG EEG ER ICU EMT EMTS ENT OR DNR DOA ETA GSW IV IVS MRI MRIS CT CAT PET FLATLINE FLATLINED FLATLINES
FLATLINING INTUBATE INTUBATED INTUBATING INTUBATION EXTUBATE EXTUBATED TRACH TRACHS TRIAGED TRIAGING
NARCAN NALOXONE FENTANYL OXYCODONE
OXYCONTIN VICODIN XANAX PROZAC VALIUM TYLENOL ADVIL
TACHYCARDIA TACHYCARDIC BRADYCARDIA BRADYCARDIC VFIB AFIB HEMORRHAGING HYPOVOLEMIC HYPOXIC ANAPHYLAXIS
ANAPHYLACTIC CONCUSSED PARAMEDIC PARAMEDICS GURNEY GURNEYS CRASHCART SCRUBS AMBU
)"
// Screenwriting and film-making.
R"(
ANTIHERO ANTIHEROES ARCHETYPAL BACKSTORY BACKSTORIES BEATSHEET CAMEO CAMEOS
CINEMATOGRAPHER CINEMATOGRAPHERS CLAPPERBOARD CLAPPERBOARDS CLIFFHANGER CLIFFHANGERS CLOSEUP CLOSEUPS
COSTAR COSTARS COWRITER COWRITERS CRANESHOT DAILIES DEUS DOLLYING DOLLIED ESTABLISHING FADEOUT
FADEOUTS FLASHFORWARD FLASHFORWARDS FOLEY GAFFER GAFFERS GREENLIGHT GREENLIGHTED GREENLIT
HANDHELD HANDHELDS JUMPCUT JUMPCUTS KEYLIGHT LOGLINE LOGLINES MACGUFFIN MACGUFFINS MATCHCUT MISE
MOS OFFSCREEN ONSCREEN OUTTAKE OUTTAKES POSTPRODUCTION PREPRODUCTION PREQUEL PREQUELS
REBOOT REBOOTS REBOOTED RESHOOT RESHOOTS RETCON RETCONNED ROUGHCUT SCREENWRITER SCREENWRITERS SCREENWRITING
SHOWRUNNER SHOWRUNNERS SIDEKICK SIDEKICKS SLUGLINE SLUGLINES STORYBOARD
STORYBOARDED STORYBOARDING STORYBOARDS STORYLINE STORYLINES SUBPLOT SUBPLOTS SUPERS TELEPLAY TELEPLAYS
TIMECUT VOICEOVER VOICEOVERS WIDESCREEN
)"
// Computing and the internet.
R"(
APP APPS BLUETOOTH BLUETOOTHED CHATROOM CHATROOMS CLICKBAIT CYBERSPACE CYBERCRIME
CYBERSECURITY DOWNLOADABLE DROPDOWN EMAIL EMAILED EMAILING EMAILS
EMOJI EMOJIS EMOTICON EMOTICONS ENCRYPTED FIREWALL FIREWALLS FREEWARE GIGABYTE
GIGABYTES GOOGLED GOOGLING HACKATHON HOMEPAGE HOMEPAGES HTML HTTP HTTPS HOTSPOT HOTSPOTS HYPERLINK
HYPERLINKS INBOX INBOXES IPHONE IPHONES IPAD IPADS IPOD IPODS LAPTOP LAPTOPS LOGIN LOGINS
MALWARE MEGABYTE MEGABYTES MULTIPLAYER PASSCODE PDF PDFS
PODCAST PODCASTS PODCASTER RANSOMWARE REBOOTING SCREENSAVER SCREENSAVERS SCREENSHOT SCREENSHOTS
SMARTPHONE SMARTPHONES SPAMMED SPAMMER SPAMMERS SPYWARE TEXTING TOUCHSCREEN
TOUCHSCREENS TWEET TWEETED TWEETING TWEETS UPLOAD UPLOADED UPLOADING UPLOADS URL URLS USB USERNAME USERNAMES
WEBCAM WEBCAMS WEBCAST WEBINAR WEBPAGE WEBPAGES WEBSITE WEBSITES WIFI WIKI WIKIS
WWW
)"
// Abbreviations and acronyms.
R"(
2D 3D 4D AKA ASAP ATM ATMS ATF AWOL BBC BMX CCTV CEO CEOS CFO CIA CNN COO DA DEA DIY DJ DJS DMV
DNA DVD DVDS FAQ FBI FDA FYI GPS HQ HR IMF IOU IQ IRS LAPD MBA MI5 MI6 MIA MP MPS MVP NASA NATO
NBA NFL NHL NSA NYPD OBGYN PA PC PCS PDA PHD POW PR PTA PTSD RAF RSVP SAT SAS SUV SUVS SWAT TBA
TBD TVS UFO UFOS UN UPS USAF USMC USN VCR VHS VIP VIPS WMD WWI WWII
)"
// Brands, products and web services.
R"(
ADIDAS AIRBNB AMAZON ANDROID BARBIE BLACKBERRY BOTOX CRAIGSLIST
DISNEYLAND EBAY ESPN FACEBOOK FEDEX FRISBEE GOOGLE IKEA INSTAGRAM
KLEENEX LEGO LINKEDIN LYFT MCDONALD'S MERCEDES MICROSOFT NETFLIX NIKE
NINTENDO PEPSI PINTEREST PLAYSTATION POSTIT REDDIT SKYPE SKYPED
SNAPCHAT SPOTIFY STARBUCKS STYROFOAM TASER TASERED TESLA TIKTOK TINDER TUPPERWARE TWITTER
VELCRO WALMART WHATSAPP WIKIPEDIA XBOX YAHOO YOUTUBE
)"
// Contractions and signs.
R"(
D'YOU D'YA Y'ALL C'MON G'NIGHT G'DAY DOIN' GOIN' NOTHIN' SOMETHIN' © ®
)"
// Derived forms.
R"(
ACCLIMATIZE ACCLIMATIZED ACCLIMATIZES ACCLIMATIZING AWKWARDLY AWKWARDNESS BLANDLY BLANDNESS BOLDNESS
CREEPINESS CREEPILY EDGINESS

GROGGINESS GROGGILY GRUMPILY GUTSINESS
MESSINESS MOODINESS NERDINESS NOSINESS
QUIRKINESS SKETCHINESS SLEAZINESS SLOPPILY
SPOOKINESS
WEIRDNESS WONKINESS ZANINESS CUSTOMIZE CUSTOMIZED CUSTOMIZES CUSTOMIZING DIGITIZE DIGITIZED DIGITIZES
DIGITIZING FINALIZE FINALIZED FINALIZES FINALIZING INCENTIVIZE INCENTIVIZED MONETIZE MONETIZED MONETIZES
MONETIZING OPTIMIZE OPTIMIZED OPTIMIZES OPTIMIZING PRIORITIZE PRIORITIZED PRIORITIZES PRIORITIZING
ACCESSORIZE ACCESSORIZED ACCESSORIZING WEAPONIZE WEAPONIZED WEAPONIZING
)"
// The codes of the US postal service for the states, the District of Columbia and the outlying
// areas, in the order of the names; then the accented words.
R"(
AL AK AS AZ AR CA CO CT DE DC FM FL GA GU HI ID IL IN IA KS KY LA ME MH MD MA MI MN MS MO MT NE NV NH NJ
NM NY NC ND MP OH OK OR PW PA PR RI SC SD TN TX UT VT VI VA WA WV WI WY
CANAPÉ CANAPÉS MAÎTRE NAÏVE NAÏVELY NAÏVENESS NAÏVETÉ PROTÉGÉ
)";

// British spellings and words.
const char* const kUk = R"(
acclimatise acclimatised acclimatises acclimatising agonise agonised agonises agonising agonisingly
amortise amortised analyse analysed analyses analysing antagonise antagonised apologise apologised
apologises apologising authorise authorised authorises authorising authorisation baptise baptised
brutalise brutalised capitalise capitalised capitalising capitalisation categorise categorised
categorises categorising centralise centralised characterise characterised characterises characterising
civilise civilised civilisation civilisations colonise colonised colonisation criticise criticised
criticises criticising crystallise crystallised customise customised customising demoralise demoralised
digitise digitised dramatise dramatised economise emphasise emphasised emphasises emphasising energise
energised equalise equalised equaliser familiarise familiarised fantasise fantasised fantasises
fantasising fertilise fertilised fertiliser finalise finalised finalises finalising formalise
generalise generalised generalisation harmonise harmonised hospitalise hospitalised hypnotise hypnotised
idealise idealised immobilise immobilised immunise immunised itemise itemised jeopardise jeopardised
legalise legalised legitimise liberalise localise localised magnetise maximise maximised memorise
memorised memorises memorising minimise minimised minimises minimising mobilise mobilised mobilisation
modernise modernised modernisation monopolise moralise motorised nationalise nationalised naturalise
neutralise neutralised normalise normalised optimise optimised organise organised organiser organisers
organises organising organisation organisations organisational paralyse paralysed paralyses paralysing
patronise patronised patronising penalise penalised personalise personalised polarise polarised
popularise prioritise prioritised prioritises prioritising publicise publicised rationalise realise
realised realises realising realisation recognise recognised recognises recognising recognisable
reorganise reorganised revolutionise revolutionised sanitise sanitised scrutinise scrutinised
sensationalise sensitise sexualise socialise socialised socialising specialise specialised specialises
specialising stabilise stabilised standardise standardised sterilise sterilised stigmatise summarise
summarised summarises summarising symbolise symbolised sympathise sympathised sympathises sympathising
synchronise synchronised synthesise synthesised terrorise terrorised theorise theorised tranquilliser
tranquillisers traumatise traumatised utilise utilised vandalise vandalised vaporise verbalise
victimise victimised visualise visualised visualises visualising westernise
ardour armour armoured armoury behaviour behavioural behaviours candour clamour clamoured colour
coloured colourful colourfully colouring colourless colours demeanour endeavour endeavoured endeavours
favour favourable favourably favoured favouring favourite favourites favours fervour flavour flavoured
flavourful flavouring flavours glamour harbour harboured harbours honour honourable honourably honoured
honouring honours humour humoured humourless humours labour laboured labourer labourers labouring
labours misbehaviour neighbour neighbourhood neighbourhoods neighbouring neighbourly neighbours odour
odours parlour parlours rancour rigour rumour rumoured rumours saviour savour savoured savoury splendour
succour tumour tumours valour vapour vapours vigour
calibre centre centred centres centring fibre fibres goitre litre litres lustre manoeuvre manoeuvred
manoeuvres manoeuvring meagre metre metres mitre ochre philtre reconnoitre sabre sceptre sepulchre
sombre spectre spectres theatre theatres
aeon aeons aeroplane aeroplanes aesthetic aesthetics anaemia anaemic anaesthesia anaesthetic
anaesthetics anaesthetist archaeologist archaeology caesarean diarrhoea encyclopaedia faeces foetal
foetus gynaecologist gynaecology haematoma haemoglobin haemophilia haemorrhage haemorrhaging
haemorrhoids leukaemia manoeuvrable oedema oesophagus oestrogen orthopaedic paediatric paediatrician
paedophile palaeontology
aluminium analogue catalogue catalogued catalogues cheque cheques chequebook cosy cosier cosiest cosiness
defence defences dialogue dialogues draught draughts draughty enrol enrolled enrolment fulfil
fulfilled fulfilment gaol gaols grey greyer greyish greys instalment jewellery judgement kerb kerbs
licence licences likeable mould mouldy moult offence offences pretence plough ploughed
ploughs programme programmes pyjamas sceptic sceptical scepticism skilful speciality spelt spoilt
storey storeys sulphur tyre tyres whilst wilful woollen woollens yoghurt
cancelled cancelling counsellor counsellors dialled dialling fuelled fuelling jewelled labelled
labelling levelled levelling marvelled marvellous modelled modelling quarrelled quarrelling signalled
signalling travelled traveller travellers travelling tunnelled tunnelling worshipped worshipper
)"
R"(
aubergine aubergines bedsit bedsits biro biros bloody bobby bollocks bonnet brolly
candyfloss carpark chav chavs cheerio chips chippy chuffed cockney codswallop courgette courgettes
crisps cuppa dodgy dosh dustbin dustbins dustman fortnight fortnightly gobsmacked gormless guv guv'nor
hoover hoovered hoovering knackered layby lift lorry lorries loo mate motorway motorways nappy nappies
naff nowt numpty offie fiver petrol pillock pint plonker postbox postcode postcodes pram prams quid
rubbish scarper skint sod sods solicitor solicitors squaddie telly tenner trainers trolley tube
wanker wellies whinge whinged whingeing whinging wonky
CV St. St
café coupé première
)";

}  // namespace

const QStringList& generalWords() {
  static const QStringList words = split(kGeneral);
  return words;
}

const QStringList& ukWords() {
  static const QStringList words = split(kUk);
  return words;
}

}  // namespace SpellingModule
